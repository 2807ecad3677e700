/*
 * Drives DnsManager_mac in native mode. configureDns with DnsType::NATIVE writes the profile to
 * ostrelle.mobileconfig, opens the Profiles preference pane on it, and waits until a matching
 * profile is installed or cancelConfiguration is called. The fixture runs configureDns on another
 * thread with std::async so the test thread can watch the recorded calls and cancel.
 * restoreDnsSettings removes installed profiles that match the name recorded in lastconfig.json.
 */
#include <future>

#include "dns/dnsmanager_mac.h"
#include "fakemac.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle::testing {
namespace {

using DnsType = IDnsManager::DnsType;
using IpStack = IDnsManager::IpStack;

// Base64 of a profile whose display name shares a line with its key.
const std::string PROFILE =
    "<plist><dict><key>PayloadDisplayName</key><string>Ostrelle DNS (abc123)</string></dict>"
    "</plist>";
// The profile file written must equal PROFILE, so this text and PROFILE must describe the same
// profile.
const std::string PROFILE_BASE64 =
    "PHBsaXN0PjxkaWN0PjxrZXk+UGF5bG9hZERpc3BsYXlOYW1lPC9rZXk+PHN0cmluZz5Pc3RyZWxsZSBETlMgKGFi"
    "YzEyMyk8L3N0cmluZz48L2RpY3Q+PC9wbGlzdD4=";

class NativeMode : public FakeMac {
protected:
    // The network manager is set before any test calls configureDns.
    NativeMode() { manager_.setNetworkManager(std::make_shared<NetworkManager>()); }

    // The lambda captures errorText by reference, so the caller's string must outlive the returned
    // future.
    std::future<Error> configureInBackground(std::string& errorText) {
        auto config = std::make_shared<DnsConfiguration>();
        config->profile = PROFILE_BASE64;
        return std::async(std::launch::async, [this, config, &errorText] {
            return manager_.configureDns(config, IpStack::IPV4, DnsType::NATIVE, L"", errorText);
        });
    }

    // Restores without a PIN and not after a failure.
    bool restore() {
        std::string errorText;
        bool pinRequired = false;
        return manager_.restoreDnsSettings(errorText, false, pinRequired, L"");
    }

    // The test thread and the std::async thread use this same manager.
    DnsManager_mac manager_;
};

TEST_F(NativeMode, TheProfileIsWrittenThePaneOpenedAndTheWaitEndsOnCancel) {
    std::string errorText;
    auto result = configureInBackground(errorText);
    // Waiting for the open command makes the cancel land during the wait for the profile, not
    // before configuration starts.
    ASSERT_TRUE(pollUntil([&] { return calls().find("open ") != std::string::npos; }));
    manager_.cancelConfiguration();
    // The 20-second bound makes a wait that never ends fail the test instead of hanging it.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_EQ(result.get().code, Error::NATIVE_ERROR);
    EXPECT_EQ(readFile(supportFile("ostrelle.mobileconfig")), PROFILE);
    EXPECT_NE(calls().find("open [/System/Library/PreferencePanes/Profiles.prefPane] [" +
                           supportFile("ostrelle.mobileconfig").string() + "]"),
              std::string::npos);
    EXPECT_TRUE(
        log_.contains("DnsManager_mac::Impl::configureSecure Configuration was canceled by user."));
    // In native mode restore.json names the service but lists no servers.
    EXPECT_EQ(readFile(supportFile("restore.json")), R"({"networkLocalizedName":"Wi-Fi"})");

    // The display name found in the profile is what a verified configuration records.
    manager_.writeConfigResultToFile(true);
    EXPECT_EQ(readFile(supportFile("lastconfig.json")),
              R"json({"configured":"yes","profile_name":"Ostrelle DNS (abc123)"})json");
}

TEST_F(NativeMode, ACancelBeforeTheConfigurationIsForgotten) {
    // This early cancel must not count. The test waits for a second [show] call, so the wait has
    // already looked at the flag once, before cancelling again.
    manager_.cancelConfiguration();
    std::string errorText;
    auto result = configureInBackground(errorText);
    // A second look at the profiles means the wait went past its first look at the flag.
    ASSERT_TRUE(pollUntil([&] {
        const auto first = calls().find("[show]");
        return first != std::string::npos && calls().find("[show]", first + 1) != std::string::npos;
    }));
    manager_.cancelConfiguration();
    EXPECT_EQ(result.get().code, Error::NATIVE_ERROR);
}

TEST_F(NativeMode, WhatThePanePrintsIsTheError) {
    // The text the open command prints is passed on unchanged as the error text, including its
    // line end.
    setAnswer("open-output", "The file /x does not exist.\n");
    std::string errorText;
    EXPECT_EQ(configureInBackground(errorText).get().code, Error::NATIVE_ERROR);
    EXPECT_EQ(errorText, "The file /x does not exist.\n");
}

TEST_F(NativeMode, NoConnectivityFailsBeforeTheProfileIsWritten) {
    // With Wi-Fi off, configuration fails before the profile file is written or the pane is
    // opened, and errorText is left as it was.
    setAnswer("airport", "  Power Status : FALSE\n");
    std::string errorText = "kept";
    EXPECT_EQ(configureInBackground(errorText).get().code, Error::NATIVE_ERROR);
    EXPECT_EQ(errorText, "kept");
    EXPECT_FALSE(std::filesystem::exists(supportFile("ostrelle.mobileconfig")));
    EXPECT_EQ(calls().find("open "), std::string::npos);
}

TEST_F(NativeMode, TheRestoreRemovesMatchingProfilesOnly) {
    EXPECT_TRUE(restore());  // no lastconfig.json: nothing to remove
    EXPECT_EQ(calls().find("profiles"), std::string::npos);

    std::ofstream(supportFile("lastconfig.json"))
        << R"({"configured":"yes","profile_name":"Ostrelle"})";
    // A profile whose name does not match "Ostrelle" is left installed, and no removal command
    // runs.
    setAnswer("profiles", "anna[1] attribute: name: Work VPN\n");
    EXPECT_TRUE(restore());
    EXPECT_EQ(calls().find("profiles [-R]"), std::string::npos);
    EXPECT_EQ(calls().find("[remove]"), std::string::npos);

    setAnswer("profiles", "anna[1] attribute: name: Ostrelle DNS\n");
    // While the "profiles-stay" state file exists, the profile is still listed after removal, so
    // the restore returns false. Deleting the file lets the next restore succeed.
    setAnswer("profiles-stay", "");
    EXPECT_FALSE(restore());
    std::filesystem::remove(state() / "profiles-stay");
    EXPECT_TRUE(restore());
    EXPECT_EQ(answer("profiles"), "");
    const std::string path = supportFile("ostrelle.mobileconfig").string();
    // The removal command depends on whether the process runs as root: profiles -R -F under root,
    // profiles remove --path otherwise.
    const std::string removal = Mac_utils::isUnderRoot()
                                    ? "profiles [-R] [-F] [" + path + "]"
                                    : "profiles [remove] [--path=" + path + "]";
    EXPECT_NE(calls().find(removal), std::string::npos);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
