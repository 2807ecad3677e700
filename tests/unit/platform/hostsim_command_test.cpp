/*
 * Runs the hostsim command-line tool as a separate process against a TemporaryHostRoot. Each test
 * checks the exit status, the standard output and error, and the resulting machine.json. Without
 * --root, the tool works on the fixture's root. The tests cover init, root, show, set with
 * validation, console user homes, and installing a pending profile.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/shellrun.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle::testing {
namespace {

using hostsim::RunOutcome;

class HostsimCommand : public ::testing::Test {
protected:
    // args is taken by value, so the command can be prepended without touching the caller's
    // vector.
    RunOutcome hostsim(std::vector<std::string> args) const {
        args.insert(args.begin(), HOSTSIM_COMMAND);
        return hostsim::runCapturing(args);
    }

    rapidjson::Document machine() const { return root_.machine().read(); }

    TemporaryHostRoot root_;
};

// root prints the path followed by a line feed, and show prints JSON equal to the stored machine.
TEST_F(HostsimCommand, InitMakesAFreshMachineInTheGivenRoot) {
    const auto fresh = root_.path() / "other root";
    ASSERT_EQ(hostsim({"--root", fresh.string(), "init"}).status, 0);
    EXPECT_EQ(hostsim::Machine(fresh).read()["interfaces"].Size(), 1u);
    EXPECT_EQ(hostsim({"--root", fresh.string(), "root"}).out, fresh.string() + "\n");
    EXPECT_EQ(hostsim({"root"}).out, root_.path().string() + "\n");
    rapidjson::Document shown;
    shown.Parse(hostsim({"show"}).out.c_str());
    EXPECT_EQ(shown, machine());
}

// Text members are stored as JSON strings with embedded quotes escaped. Other members are parsed
// as JSON and stored compactly. pendingProfile accepts both an object and null.
TEST_F(HostsimCommand, SetTakesTextForTextMembersAndJsonOfTheSameKindForOthers) {
    const struct {
        const char* name;
        const char* value;
        const char* stored;
    } cases[] = {
        {"adminPrompt", "refuse", R"("refuse")"},
        {"computerName", "Anna's \"Mac\"", R"("Anna's \"Mac\"")"},
        {"userConfiguredDns", "true", "true"},
        {"profilesPaneDelayMs", "0", "0"},
        {"services", "[]", "[]"},
        {"pendingProfile", R"({"path": "/p"})", R"({"path":"/p"})"},
        {"pendingProfile", "null", "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(hostsim({"set", c.name, c.value}).status, 0);
        rapidjson::Document stored;
        stored.Parse(c.stored);
        EXPECT_EQ(machine()[c.name], stored);
    }
}

// An invalid value exits with 1, writes one stderr line and leaves the machine unchanged. A
// missing value or no arguments exits with 2.
TEST_F(HostsimCommand, SetRefusesWhatTheMachineCannotHold) {
    const struct {
        const char* name;
        const char* value;
        std::string error;
    } cases[] = {
        {"adminPrompt", "maybe",
         "hostsim: adminPrompt must be one of accept, refuse, not 'maybe'\n"},
        {"noSuchMember", "1", "hostsim: machine.json has no member noSuchMember\n"},
        {"interfaces", "3", "hostsim: interfaces needs JSON like the default machine's, not '3'\n"},
        {"userConfiguredDns", "yes",
         "hostsim: userConfiguredDns needs JSON like the default machine's, not 'yes'\n"},
    };
    const auto before = machine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = hostsim({"set", c.name, c.value});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, c.error);
    }
    EXPECT_EQ(machine(), before);
    EXPECT_EQ(hostsim({"set", "adminPrompt"}).status, 2);
    EXPECT_EQ(hostsim({}).status, 2);
}

// Setting consoleUser creates Users/<name>/Library/Preferences under the root.
TEST_F(HostsimCommand, ANewConsoleUserGetsAHome) {
    ASSERT_EQ(hostsim({"set", "consoleUser", "bob"}).status, 0);
    EXPECT_TRUE(std::filesystem::is_directory(root_.path() / "Users/bob/Library/Preferences"));
}

// The same profile is installed twice, yet profiles holds a single entry. Its fields come from
// PayloadIdentifier, PayloadDisplayName and PayloadUUID, plus the pending resolverId. After
// installing, pendingProfile is null again.
TEST_F(HostsimCommand, InstallPendingInstallsTheProfileOnce) {
    const auto profile = root_.path() / "ostrelle.mobileconfig";
    std::ofstream(profile) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>PayloadDisplayName</key><string>Ostrelle DNS</string>
<key>PayloadIdentifier</key><string>com.teralune.ostrelle.abc</string>
<key>PayloadUUID</key><string>9A1B</string>
</dict></plist>)";
    const std::string pending = R"({"path": ")" + profile.string() + R"(", "resolverId": "abc"})";
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(hostsim({"set", "pendingProfile", pending}).status, 0);
        const auto installed = hostsim({"install-pending"});
        ASSERT_EQ(installed.status, 0) << installed.err;
    }
    rapidjson::Document expected;
    expected.Parse(R"([{"identifier": "com.teralune.ostrelle.abc", "displayName": "Ostrelle DNS",
                        "uuid": "9A1B", "resolverId": "abc"}])");
    EXPECT_EQ(machine()["profiles"], expected);
    EXPECT_TRUE(machine()["pendingProfile"].IsNull());
}

// With nothing pending, install-pending fails. A pending file that is not a property list fails
// with status 1.
TEST_F(HostsimCommand, InstallPendingNeedsAReadableProfile) {
    EXPECT_EQ(hostsim({"install-pending"}).err,
              "hostsim: No profile is pending in the Profiles pane\n");
    const auto garbage = root_.path() / "garbage";
    std::ofstream(garbage) << "not a plist";
    ASSERT_EQ(hostsim({"set", "pendingProfile", R"({"path": ")" + garbage.string() + "\"}"}).status,
              0);
    const auto result = hostsim({"install-pending"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "hostsim: The pending profile " + garbage.string() +
                              " is not a readable property list\n");
}

}  // namespace
}  // namespace teralune::ostrelle::testing
