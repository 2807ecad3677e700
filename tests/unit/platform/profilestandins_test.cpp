/*
 * Tests the simulated profile-installation flow. Opening a file with the Profiles pane path
 * records it as pendingProfile in machine state, and installPendingProfile moves it into the
 * installed profiles. profiles show and remove then read and change that list. The fixture writes
 * a minimal mobileconfig whose identifier ends in the resolver id. In manual mode the test
 * installs the pending profile itself; with a delay set, it is installed without further calls
 * once the delay has passed.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "hostsim/tools/pendingprofile.h"
#include "standinfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using hostsim::RunOutcome;

// Opening a file with this path as the first argument stands for handing it to the Profiles pane.
constexpr const char* PANE = "/System/Library/PreferencePanes/Profiles.prefPane";
constexpr const char* NO_PROFILES =
    "There are no configuration profiles installed in the system domain\n";

class ProfileStandIns : public StandIns {
protected:
    ProfileStandIns() {
        // The base fixture's root_ and then the profile_ initializer are both done before this
        // body runs, so the path is ready to write.
        std::ofstream(profile_) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
	<key>PayloadDisplayName</key><string>Ostrelle DNS</string>
	<key>PayloadIdentifier</key><string>com.teralune.ostrelle.dns.abc123</string>
	<key>PayloadUUID</key><string>9A1B</string>
</dict></plist>)";
    }

    RunOutcome openInPane(const std::filesystem::path& file) const {
        return run("open", {PANE, file.string()});
    }

    // Applies installPendingProfile as a single update of the machine state.
    void installPending() const { root_.machine().update(&hostsim::installPendingProfile); }

    const std::filesystem::path profile_ = root_.path() / "ostrelle.mobileconfig";
};

TEST_F(ProfileStandIns, TheOpenedProfileWaitsForTheUserAndIsThenShownAndRemoved) {
    // Manual mode keeps an opened profile pending, so the test decides when it is installed.
    root_.setText("profilesPane", "manual");
    expectOutcome(openInPane(profile_), {0, "", ""});
    rapidjson::Document pending;
    // The pending record holds the path, display name and identifier, and a resolver id that here
    // equals the identifier's last dotted part.
    pending.Parse((R"({"path": ")" + profile_.string() + R"(", "displayName": "Ostrelle DNS",
                      "identifier": "com.teralune.ostrelle.dns.abc123", "resolverId": "abc123"})")
                      .c_str());
    EXPECT_EQ(machine()["pendingProfile"], pending);
    // A pending profile is not installed yet, so show lists none.
    expectOutcome(run("profiles", {"show"}), {0, NO_PROFILES, ""});

    const std::string prefix = "_computerlevel[1] attribute: ";
    const std::string shown =
        prefix + "name: Ostrelle DNS\n" + prefix + "configurationDescription: (null)\n" + prefix +
        "organization: (null)\n" + prefix +
        "profileIdentifier: com.teralune.ostrelle.dns.abc123\n" + prefix + "profileUUID: 9A1B\n" +
        prefix + "profileType: Configuration\n" + prefix + "removalDisallowed: FALSE\n" + prefix +
        "version: 1\n" + prefix + "containsComputerItems: TRUE\n" + prefix +
        "installedByMDM: FALSE\n" + "There are 1 system configuration profiles installed\n";
    // Three spellings of removal by path, each tried after a fresh open and install.
    const std::vector<std::string> removals[] = {
        {"remove", "--path=" + profile_.string()},
        {"remove", "-path=" + profile_.string()},
        {"-R", "-F", profile_.string()},
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.back());
        ASSERT_EQ(openInPane(profile_).status, 0);
        installPending();
        // Both spellings of the option give the same listing.
        for (const char* all : {"--all", "-all"}) {
            expectOutcome(run("profiles", {"show", all}), {0, shown, ""});
        }
        expectOutcome(run("profiles", removal), {0, "", ""});
        expectOutcome(run("profiles", {"show"}), {0, NO_PROFILES, ""});
        // Repeating the removal fails with status 1 because the profile is already gone.
        expectOutcome(run("profiles", removal),
                      {1, "",
                       "profiles: no installed profile has the identifier "
                       "com.teralune.ostrelle.dns.abc123\n"});
    }
}

TEST_F(ProfileStandIns, TheUserWhoInstallsDoesSoAfterTheDelay) {
    setMachine("profilesPaneDelayMs", "0");
    ASSERT_EQ(openInPane(profile_).status, 0);
    // Polls for up to ten seconds in 20 ms steps for the install that follows the zero delay.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (machine()["profiles"].Empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(machine()["profiles"].Size(), 1u);
    EXPECT_STREQ(machine()["profiles"][0]["resolverId"].GetString(), "abc123");
    // Installing clears pendingProfile.
    EXPECT_TRUE(machine()["pendingProfile"].IsNull());
}

TEST_F(ProfileStandIns, FilesThatAreNoProfilesAreRefusedOrLeftAside) {
    const auto missing = root_.path() / "missing.mobileconfig";
    expectOutcome(openInPane(missing),
                  {1, "", "The file " + missing.string() + " does not exist.\n"});
    const auto garbage = root_.path() / "garbage.mobileconfig";
    std::ofstream(garbage) << "not a property list";
    // The pane opens and shows its own error: nothing becomes pending.
    expectOutcome(openInPane(garbage), {0, "", ""});
    EXPECT_TRUE(machine()["pendingProfile"].IsNull());
    // Removing by the path of a file that does not parse fails with status 1 and names the file.
    expectOutcome(
        run("profiles", {"remove", "--path=" + garbage.string()}),
        {1, "", "profiles: " + garbage.string() + " is not a readable configuration profile\n"});
    // Without the pane path, open refuses the profile, and "profiles install" is not accepted
    // either.
    EXPECT_EQ(run("open", {profile_.string()}).status, 1);
    EXPECT_EQ(run("profiles", {"install", "--path=" + profile_.string()}).status, 1);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
