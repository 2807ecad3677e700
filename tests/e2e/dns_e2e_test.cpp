// Both DNS modes through the real executable on a simulated Mac with the local service: configure,
// restore, rollback, the PIN, the interface search; and user text that must reach the daemon
// utility as it was typed.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/error.h"
#include "core/facade/cppinterface.h"
#include "core/iguicommandsobserver.h"
#include "core/utils.h"
#include "e2ehost.h"
#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "logcapture.h"
#include "platform/host/bundle.h"
#include "platform/host/plistdictionary.h"
#include "platform/mac_utils.h"
#include "platform/ostrdinstaller.h"

namespace teralune::ostrelle::testing {
namespace {

using Args = std::vector<std::string>;

// Managed and native force the mode; CONFIGURE omits --protocol, so the OS version picks it.
const Args CONFIGURE_MANAGED = {"--silent", "--id", "abc123", "--protocol", "managed"};
const Args CONFIGURE_NATIVE = {"--silent", "--id", "abc123", "--protocol", "native"};
const Args CONFIGURE = {"--silent", "--id", "abc123"};
const Args RESTORE = {"--silent", "--restore"};

// Compared with the whole standard output, trailing newline included.
const std::string CONFIGURED = "DNS was configured successfully.\n";
const std::string RESTORED = "DNS was successfully restored.\n";
const std::string RESTORE_NEEDS_PIN =
    "DNS restoring failed. A PIN is required to restore DNS. Please use the graphical "
    "application to restore DNS.\n";
const std::string ROLLBACK_NEEDS_PIN =
    "DNS configuration failed and a PIN is required to restore DNS. Please use the graphical "
    "application to restore DNS.\n";

// The servers the user had before: they must be the ones in force after every restore.
const char* const USER_SERVERS = R"([{"name": "Wi-Fi", "hardwarePort": "Wi-Fi", "device": "en0",
                                      "enabled": true, "dns": ["192.0.2.53"]}])";

// What the command line prints for a failed configuration: the error's lines.
std::string errorLines(Error::ErrorCode code) {
    // Joins each wide line of the error, converted to narrow text, ending each one with a newline.
    std::string text;
    for (const auto& line : Error(code).errorMsg()) text += utils::wstrToStr(line) + "\n";
    return text;
}

// The parsed documents are compared with rapidjson's value equality, so member order and spacing
// do not affect the EXPECT_EQ checks.
rapidjson::Document json(const std::string& text) {
    rapidjson::Document document;
    document.Parse(text.c_str());
    return document;
}

// The deactivation PIN that the daemon utility asks for from now on.
void setDaemonPin(const E2eHost& host, const std::string& pin) {
    // Removing before adding keeps a single "pin" member, because AddMember does not replace an
    // existing key. The machine must already have a "daemon" object.
    hostsim::Machine(host.root()).update([&](rapidjson::Document& machine) {
        auto& daemon = machine["daemon"];
        daemon.RemoveMember("pin");
        daemon.AddMember("pin", hostsim::stringValue(pin, machine.GetAllocator()),
                         machine.GetAllocator());
    });
}

class DnsEndToEnd : public ::testing::Test {
protected:
    DnsEndToEnd() {
        // Every fixture test starts from the Wi-Fi service with USER_SERVERS, and with an empty
        // preferences dictionary in root's home.
        host_.setMachine("services", USER_SERVERS);
        // The preferences that the graphical application made when it first ran as root.
        host_.writeFile(
            preferencesFile().lexically_relative(host_.root()),
            R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict/></plist>)");
    }

    // Runs the executable as root; nothing may reach standard error.
    void expectRun(const Args& args, const std::string& out, int status) const {
        // The account is left at its default; the tests using this fixture skip unless it is root.
        const auto outcome = host_.run(args);
        EXPECT_EQ(outcome.out, out);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.status, status);
    }

    // A state file of the application-support folder, parsed; null when it is missing.
    rapidjson::Document stateFile(const char* name) const {
        const auto relative = (host_.appSupportDir() / name).lexically_relative(host_.root());
        // A missing file reads as "null", so such a state file compares as a null value and passes
        // IsNull.
        return json(host_.readFile(relative).value_or("null"));
    }

    std::filesystem::path preferencesFile() const {
        return hostsim::homeFolder(host_.root(), "root") / "Library" / "Preferences" /
               Mac_utils::PLIST_FILENAME;
    }

    // An empty string stands for both a missing file and a missing key.
    std::string preference(const char* key) const {
        const auto preferences = host::PlistDictionary::readFile(preferencesFile());
        return preferences ? preferences->stringValue(key).value_or("") : "";
    }

    // Re-reads the machine on each call and keeps it in machine_, so the returned reference stays
    // valid only until the next daemon() or member() call.
    const rapidjson::Value& daemon() {
        machine_ = host_.machine();
        return machine_["daemon"];
    }
    const rapidjson::Value& member(const char* name) {
        machine_ = host_.machine();
        return machine_[name];
    }

    bool logHas(const std::string& tagAndMessage) const {
        // Requires the tag and message to fill the rest of a log line, from "]: " to the newline.
        return host_.log().find("]: " + tagAndMessage + "\n") != std::string::npos;
    }

    E2eHost host_;
    rapidjson::Document machine_;
};

TEST_F(DnsEndToEnd, ManagedModeConfiguresThroughTheDaemonAndRestoresTheServers) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    // Configuring starts the daemon with the Resolver ID, saves the Wi-Fi servers to restore.json
    // and records the "Ostrelle" profile name.
    expectRun(CONFIGURE_MANAGED, CONFIGURED, 0);
    EXPECT_TRUE(hostsim::boolMember(daemon(), "running"));
    EXPECT_EQ(hostsim::stringMember(daemon(), "resolverId"), "abc123");
    EXPECT_EQ(stateFile("restore.json"),
              json(R"({"networkLocalizedName": "Wi-Fi", "dnsServers": ["192.0.2.53"]})"));
    EXPECT_EQ(stateFile("lastconfig.json"),
              json(R"({"configured": "yes", "profile_name": "Ostrelle"})"));
    EXPECT_EQ(preference("resolverId"), "abc123");
    EXPECT_EQ(preference("clientName"), "");

    // Restoring stops and removes the daemon and brings the user's servers back.
    expectRun(RESTORE, RESTORED, 0);
    EXPECT_FALSE(hostsim::boolMember(daemon(), "running"));
    EXPECT_FALSE(hostsim::boolMember(daemon(), "installed"));
    EXPECT_EQ(member("services"), json(USER_SERVERS));
    EXPECT_EQ(stateFile("lastconfig.json"),
              json(R"({"configured": "no", "profile_name": "Ostrelle"})"));
}

TEST_F(DnsEndToEnd, NativeModeWaitsForTheProfileAndRemovesItOnRestore) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    // The run has to succeed even though profilesPaneDelayMs is set to 200 on the simulated
    // machine.
    host_.setMachine("profilesPaneDelayMs", "200");
    expectRun(CONFIGURE_NATIVE, CONFIGURED, 0);
    ASSERT_EQ(member("profiles").Size(), 1u);
    EXPECT_STREQ(member("profiles")[0]["resolverId"].GetString(), "abc123");
    EXPECT_FALSE(hostsim::boolMember(daemon(), "running"));
    EXPECT_EQ(stateFile("lastconfig.json"),
              json(R"({"configured": "yes", "profile_name": "Ostrelle DNS"})"));
    EXPECT_TRUE(std::filesystem::exists(host_.appSupportDir() / "ostrelle.mobileconfig"));
    EXPECT_EQ(preference("resolverId"), "abc123");

    expectRun(RESTORE, RESTORED, 0);
    EXPECT_TRUE(member("profiles").Empty());
    EXPECT_EQ(member("services"), json(USER_SERVERS));
    EXPECT_EQ(stateFile("lastconfig.json"),
              json(R"({"configured": "no", "profile_name": "Ostrelle DNS"})"));
}

TEST(DnsEndToEndProtocol, WithoutAChoiceTheOsVersionDecides) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    const struct {
        const char* osVersion;
        const char* protocolSent;
        bool profileInstalled;
    } cases[] = {
        {"Version 13.4 (Build 22F66)", "secure", true},
        {"Version 10.15.7 (Build 19H2)", "legacy", false},
    };
    // Each case runs on a fresh host, so the request file holds only that run's request.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.osVersion);
        const E2eHost host;
        hostsim::Machine(host.root()).update([&](rapidjson::Document& machine) {
            hostsim::setStringMember(machine, "osVersion", c.osVersion);
            // SetInt requires the default machine to have this member already.
            machine["profilesPaneDelayMs"].SetInt(0);
        });
        const auto outcome = host.run(CONFIGURE);
        EXPECT_EQ(outcome.out, CONFIGURED);
        const auto request = json(host.readFile("service-requests.jsonl").value_or("null"));
        ASSERT_TRUE(request.IsObject());
        EXPECT_EQ(hostsim::stringMember(request, "protocol"), c.protocolSent);
        const auto machine = host.machine();
        // Exactly one of the two mechanisms is active: the profile for "secure", the daemon for
        // "legacy".
        EXPECT_EQ(!machine["profiles"].Empty(), c.profileInstalled);
        EXPECT_EQ(hostsim::boolMember(machine["daemon"], "running"), !c.profileInstalled);
    }
}

TEST_F(DnsEndToEnd, FailingVerificationRollsBack) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    // With this resolvers.json the verification step fails after the servers were changed.
    host_.writeFile("resolvers.json", R"({"ip": "drop"})");
    expectRun(CONFIGURE_MANAGED, errorLines(Error::VERIFICATION_TEST_FAILED), 1);
    // The saved servers were set again, and read back.
    EXPECT_TRUE(logHas("DnsManager_mac::Impl::setDnsServers dns servers were set up."));
    EXPECT_EQ(member("services"), json(USER_SERVERS));
    EXPECT_FALSE(hostsim::boolMember(daemon(), "running"));
    // The failed run records no profile name.
    EXPECT_EQ(stateFile("lastconfig.json"), json(R"({"configured": "no"})"));
}

TEST_F(DnsEndToEnd, ARestoreThatNeedsThePinChangesNothing) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    expectRun(CONFIGURE_MANAGED, CONFIGURED, 0);
    setDaemonPin(host_, "4321");
    // The snapshot is taken after configuring, so only what the refused restore changes is
    // compared.
    const auto before = host_.snapshot();
    expectRun(RESTORE, RESTORE_NEEDS_PIN, 1);
    EXPECT_TRUE(hostsim::boolMember(daemon(), "running"));
    EXPECT_EQ(hostsim::stringMember(daemon(), "resolverId"), "abc123");
    for (const auto& changed : changedFiles(before, host_.snapshot())) {
        SCOPED_TRACE(changed);
        // Only the log, the exit-code file and the machine's prompt count may change.
        const auto name = std::filesystem::path(changed).filename();
        EXPECT_TRUE(name == "ostrelle.log" || name == "cmdexitcode.txt" || name == "machine.json");
    }
}

TEST_F(DnsEndToEnd, ARollbackThatNeedsThePinSaysSoFirst) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    host_.writeFile("resolvers.json", R"({"ip": "drop"})");
    setDaemonPin(host_, "4321");
    // The PIN message comes before the error lines, and the daemon stays running because the
    // rollback could not stop it.
    expectRun(CONFIGURE_MANAGED, ROLLBACK_NEEDS_PIN + errorLines(Error::VERIFICATION_TEST_FAILED),
              1);
    EXPECT_TRUE(hostsim::boolMember(daemon(), "running"));
}

TEST_F(DnsEndToEnd, OnlyAnInterfaceThatIsUpWithAnAddressIsUsed) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    const std::string search = "DnsManager_mac::Impl::findNetworkInterface ";
    const struct {
        const char* name;
        const char* interfaces;
        const char* services;
        std::string logLine;
    } failures[] = {
        {"no interface", "[]", "[]", search + "Interfaces were not found 1."},
        {"Wi-Fi powered off",
         R"([{"bsd": "en0", "type": "wifi", "displayName": "Wi-Fi", "up": true,
              "ipv4": ["192.168.1.23"], "ipv6": [], "airportPower": false, "linkLayer": true}])",
         USER_SERVERS, search + "Adapter not up!"},
    };
    // All cases share host_; each failure leaves no daemon and no restore.json, so the next case
    // starts clean.
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        host_.setMachine("interfaces", failure.interfaces);
        host_.setMachine("services", failure.services);
        expectRun(CONFIGURE_MANAGED, errorLines(Error::MANAGED_ERROR), 1);
        EXPECT_TRUE(logHas(failure.logLine));
        EXPECT_FALSE(hostsim::boolMember(daemon(), "installed"));
        // A missing restore.json reads as null.
        EXPECT_TRUE(stateFile("restore.json").IsNull());
    }
    // A wired interface is up while the dynamic store holds IPv6 state for it.
    host_.setMachine("interfaces", R"([{"bsd": "en5", "type": "ethernet",
        "displayName": "USB 10/100/1000 LAN", "up": true, "ipv4": [],
        "ipv6": ["fe80::aede:48ff:fe00:1122"], "linkLayer": true}])");
    host_.setMachine("services", R"([{"name": "USB 10/100/1000 LAN",
        "hardwarePort": "USB 10/100/1000 LAN", "device": "en5", "enabled": true, "dns": []}])");
    // An interface whose only address is link-local IPv6 still counts as up with an address. Its
    // empty DNS list yields a restore.json with the name alone, without dnsServers.
    expectRun(CONFIGURE_MANAGED, CONFIGURED, 0);
    EXPECT_EQ(stateFile("restore.json"),
              json(R"({"networkLocalizedName": "USB 10/100/1000 LAN"})"));
}

// The command line sends no client name and no PIN, so these go through the facade, as the
// graphical front end calls it, in this process.
TEST(DnsEndToEndUserText, ClientNamesAndPinsReachTheUtilityAsOneUnchangedArgument) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    const E2eHost host;
    const LogCapture log;
    // The in-process facade finds the bundle and the daemon utility through these two steps.
    host::setMainBundleDirForTesting(OSTRELLE_TEST_BUNDLE_DIR);
    // The entry point's log sink makes the folder; here the log goes elsewhere.
    std::filesystem::create_directories(host.appSupportDir());
    copyOstrdUtilityToTheApplicationFolder();
    const auto facade = CppInterface::init();
    const auto clientCanary = (host.root() / "CANARY-client").string();
    const auto pinCanary = (host.root() / "CANARY-pin").string();
    // Each text would create the canary file if a shell or AppleScript layer interpreted it: quote
    // breaking, command substitution, backticks, AppleScript concatenation, and a newline.
    const auto texts = [](const std::string& canary) {
        return std::vector<std::string>{
            "'; touch " + canary + "; '", "$(touch " + canary + ")",
            "`touch " + canary + "`",     "\" & do shell script \"touch " + canary + "\" & \"",
            "x\ntouch " + canary,
        };
    };
    const auto clientNames = texts(clientCanary);
    const auto pins = texts(pinCanary);
    // The facade takes these enumerators as plain 32-bit integers.
    const auto legacy = static_cast<std::int32_t>(IGuiCommandsObserver::PreferredProtocol::LEGACY);
    const auto automatic = static_cast<std::int32_t>(IGuiCommandsObserver::IpStack::AUTO);
    for (size_t i = 0; i < clientNames.size(); ++i) {
        SCOPED_TRACE(clientNames[i]);
        ASSERT_TRUE(facade->getConfiguration("abc123", "legacy", clientNames[i]));
        bool pinRequired = false;
        ASSERT_EQ(
            facade->configureDns(legacy, automatic, utils::strToWstr(clientNames[i]), &pinRequired)
                .code,
            Error::NONE)
            << log.text();
        const auto started = host.machine();
        // The daemon must hold the client name exactly as it was typed.
        EXPECT_EQ(hostsim::stringMember(started["daemon"], "clientName"), clientNames[i]);

        setDaemonPin(host, pins[i]);
        const std::wstring noPin;
        // An empty PIN is refused and reported as required, so the daemon keeps running until the
        // exact text is given.
        EXPECT_FALSE(facade->restoreDnsConfiguration(&pinRequired, &noPin));
        EXPECT_TRUE(pinRequired);
        // The utility compares the PIN exactly: it stops only for the unchanged text.
        const auto pin = utils::strToWstr(pins[i]);
        EXPECT_TRUE(facade->restoreDnsConfiguration(&pinRequired, &pin));
        EXPECT_FALSE(hostsim::boolMember(host.machine()["daemon"], "running"));
    }
    // Neither canary exists after all the runs, and the PIN text never appears in the captured
    // log.
    EXPECT_FALSE(std::filesystem::exists(clientCanary));
    EXPECT_FALSE(std::filesystem::exists(pinCanary));
    EXPECT_EQ(log.text().find("CANARY-pin"), std::string::npos);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
