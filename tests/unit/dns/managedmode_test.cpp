/*
 * Drives DnsManager_mac in managed mode: configureDns with DnsType::MANAGED runs the ostrd utility
 * from the support folder, which the simulated machine records under its "daemon" member, and
 * saves the service's current DNS servers to restore.json. restoreDnsSettings stops and uninstalls
 * the utility when it is running, and may require a PIN to do so. After a failure it puts the
 * saved servers back with networksetup -setdnsservers. The fixture helpers read the daemon's
 * state, wrap the two manager calls, and count the -setdnsservers commands seen so far.
 */
#include "core/utils.h"
#include "dns/dnsmanager_mac.h"
#include "fakemac.h"
#include "hostsim/machine/jsonmembers.h"

namespace teralune::ostrelle::testing {
namespace {

using DnsType = IDnsManager::DnsType;
using IpStack = IDnsManager::IpStack;

// A client name and a PIN that would change the command if they were not quoted.
const std::string CANARY = "x' \"; touch /tmp/ostrelle-canary; echo \\\"$(id)`id`";

class ManagedMode : public FakeMac {
protected:
    // The signed stand-in of the daemon utility, installed as the installer does.
    void installOstrd() const {
        // The copy goes into the support folder, and owner read, write and execute bits are added
        // so the file can be run.
        const auto path = supportFile("ostrd");
        std::filesystem::copy_file(BUNDLE_DIR / "Contents/Resources/ostrd-darwin", path);
        std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }

    // Reads one string member of the machine's "daemon" object, such as "clientName" or
    // "resolverId".
    std::string daemon(const char* member) const {
        const auto machine = root_.machine().read();
        return hostsim::stringMember(machine["daemon"], member);
    }
    bool daemonRunning() const {
        const auto machine = root_.machine().read();
        return hostsim::boolMember(machine["daemon"], "running");
    }

    // Every managed configuration here uses the resolver id "abc123" and the AUTO stack; only the
    // client name changes.
    Error configure(DnsManager_mac& manager, const std::wstring& clientName,
                    std::string& errorText) const {
        auto config = std::make_shared<DnsConfiguration>();
        config->resolverId = L"abc123";
        return manager.configureDns(config, IpStack::AUTO, DnsType::MANAGED, clientName, errorText);
    }

    // The PIN is converted to a wide string because restoreDnsSettings takes one; the error text
    // is not looked at.
    bool restore(DnsManager_mac& manager, bool afterFailure, bool& pinRequired,
                 const std::string& pin = "") const {
        std::string errorText;
        return manager.restoreDnsSettings(errorText, afterFailure, pinRequired,
                                          utils::strToWstr(pin));
    }

    // Each search starts one character past the last hit, so two commands in the log give a count
    // of 2.
    size_t setDnsServersCalls() const {
        size_t count = 0;
        for (size_t at = calls().find("-setdnsservers"); at != std::string::npos;
             at = calls().find("-setdnsservers", at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(ManagedMode, TheClientNameReachesTheUtilityUnchangedAndTheServersAreSaved) {
    installOstrd();
    setAnswer("dns", "8.8.8.8\n1.1.1.1\n");
    DnsManager_mac manager;
    std::string errorText;
    // CANARY must reach the daemon byte for byte, and no /tmp/ostrelle-canary file may appear, so
    // none of its quotes or substitutions may be acted on.
    EXPECT_EQ(configure(manager, utils::strToWstr(CANARY), errorText).code, Error::NONE);
    EXPECT_EQ(errorText, "");
    EXPECT_TRUE(daemonRunning());
    EXPECT_EQ(daemon("resolverId"), "abc123");
    EXPECT_EQ(daemon("clientName"), CANARY);
    EXPECT_FALSE(std::filesystem::exists("/tmp/ostrelle-canary"));
    // The servers saved are the ones the "dns" answer held before configuration, in that order,
    // under the service name Wi-Fi.
    EXPECT_EQ(readFile(supportFile("restore.json")),
              R"({"networkLocalizedName":"Wi-Fi","dnsServers":["8.8.8.8","1.1.1.1"]})");
    EXPECT_TRUE(log_.contains(
        "DnsManager_mac::Impl::configureLegacy ostrd utility was started successfully."));
}

TEST_F(ManagedMode, AnUnsignedOrMissingUtilityIsNeverRun) {
    DnsManager_mac manager;
    std::string errorText;
    // The first attempt has no ostrd file at all. The second uses a plain shell script written in
    // its place rather than the bundled copy. Both must fail without starting the daemon.
    EXPECT_EQ(configure(manager, L"", errorText).code, Error::MANAGED_ERROR);
    std::ofstream(supportFile("ostrd")) << "#!/bin/sh\nexit 0\n";
    EXPECT_EQ(configure(manager, L"", errorText).code, Error::MANAGED_ERROR);
    EXPECT_FALSE(daemonRunning());
    EXPECT_EQ(errorText, "");
}

TEST_F(ManagedMode, NoUsableInterfaceFailsBeforeAnythingIsSaved) {
    // Wi-Fi powered off leaves no connectivity, so configuration stops before restore.json is
    // written.
    setAnswer("airport", "  Power Status : FALSE\n");
    DnsManager_mac manager;
    std::string errorText = "kept";
    EXPECT_EQ(configure(manager, L"", errorText).code, Error::MANAGED_ERROR);
    EXPECT_EQ(errorText, "kept");  // no connectivity: the text stays as it was
    EXPECT_FALSE(std::filesystem::exists(supportFile("restore.json")));
}

TEST_F(ManagedMode, ThePinIsAskedForAndNeverLogged) {
    installOstrd();
    DnsManager_mac manager;
    std::string errorText;
    ASSERT_EQ(configure(manager, L"", errorText).code, Error::NONE);
    // The daemon's PIN is set only after configuration succeeds, so from then on the stop request
    // needs it.
    root_.machine().update([](rapidjson::Document& machine) {
        machine["daemon"]["pin"] = hostsim::stringValue(CANARY, machine.GetAllocator());
    });
    const struct {
        std::string pin;
        bool restored;
        bool pinRequired;
    } attempts[] = {{"", false, true}, {"wrong-pin", false, true}, {CANARY, true, false}};
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.pin);
        // pinRequired starts at the opposite of the expected value, so each attempt must set it
        // for the check to pass.
        bool pinRequired = !attempt.pinRequired;
        EXPECT_EQ(restore(manager, false, pinRequired, attempt.pin), attempt.restored);
        EXPECT_EQ(pinRequired, attempt.pinRequired);
    }
    // After the correct PIN the daemon is stopped and its client name is cleared.
    EXPECT_FALSE(daemonRunning());
    EXPECT_EQ(daemon("clientName"), "");  // uninstalled
    // Neither the wrong PIN nor any part of CANARY may appear in the log.
    EXPECT_EQ(log_.text().find("wrong-pin"), std::string::npos);
    EXPECT_EQ(log_.text().find("ostrelle-canary"), std::string::npos);
    EXPECT_TRUE(
        log_.contains("DnsManager_mac::Impl::restoreManagedDnsSettings ostrd stop/uninstall "
                      "request requires a PIN."));
    EXPECT_EQ(setDnsServersCalls(), 0u);  // no fallback without a failure
}

TEST_F(ManagedMode, ARestoreAfterAFailureReappliesTheSavedServers) {
    installOstrd();
    setAnswer("dns", "8.8.8.8\n1.1.1.1\n");
    DnsManager_mac manager;
    std::string errorText;
    ASSERT_EQ(configure(manager, L"", errorText).code, Error::NONE);
    setAnswer("dns", "127.0.0.1\n");  // what the utility set
    bool pinRequired = true;
    EXPECT_TRUE(restore(manager, true, pinRequired));
    EXPECT_FALSE(pinRequired);
    EXPECT_FALSE(daemonRunning());
    EXPECT_EQ(answer("dns"), "8.8.8.8\n1.1.1.1\n");
    // The service name and each server are passed to networksetup as separate arguments.
    EXPECT_NE(calls().find("networksetup [-setdnsservers] [Wi-Fi] [8.8.8.8] [1.1.1.1]"),
              std::string::npos);
}

TEST_F(ManagedMode, WithoutTheUtilityTheSavedStateDecides) {
    DnsManager_mac manager;
    bool pinRequired = true;
    // With no utility and no restore.json, the restore succeeds and runs no command.
    EXPECT_TRUE(restore(manager, false, pinRequired));  // nothing saved: nothing to do
    EXPECT_EQ(calls(), "");
    // This restore.json names a service but has no dnsServers, so the restore passes "Empty",
    // which clears the service's servers.
    std::ofstream(supportFile("restore.json")) << R"({"networkLocalizedName":"Wi-Fi"})";
    setAnswer("dns", "127.0.0.1\n");
    EXPECT_TRUE(restore(manager, false, pinRequired));
    EXPECT_FALSE(pinRequired);
    EXPECT_EQ(answer("dns"), "");
    EXPECT_NE(calls().find("networksetup [-setdnsservers] [Wi-Fi] [Empty]"), std::string::npos);
}

TEST_F(ManagedMode, ServersThatDoNotComeBackAreRetriedOnlyOnce) {
    std::ofstream(supportFile("restore.json"))
        << R"({"networkLocalizedName":"Wi-Fi","dnsServers":["8.8.8.8","1.1.1.1"]})";
    // The extra server means the servers read back never equal the saved ones. The restore tries
    // once more, makes exactly two -setdnsservers calls, then returns false.
    setAnswer("extra-dns", "9.9.9.9\n");  // the system keeps reporting one server more
    DnsManager_mac manager;
    bool pinRequired = true;
    EXPECT_FALSE(restore(manager, true, pinRequired));
    EXPECT_FALSE(pinRequired);
    EXPECT_EQ(setDnsServersCalls(), 2u);
    EXPECT_TRUE(
        log_.contains("DnsManager_mac::Impl::setDnsServers Dns settings will be restored!"));
}

}  // namespace
}  // namespace teralune::ostrelle::testing
