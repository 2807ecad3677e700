/*
 * Tests simulated macOS command-line tools, namely osascript, sudo, xattr, hdiutil and chown. Each
 * runs as a separate process against the fixture's host root, and the test compares exit status
 * and output. The adminPrompt machine setting answers osascript's administrator prompt, and each
 * prompt shown is counted in adminPromptsShown. sudo and chown behave differently for account
 * names that do not exist on this system. Several tests need root to reach a second account and
 * skip otherwise.
 */
#include <sys/stat.h>
#include <sys/xattr.h>

#include <fstream>

#include "standinfixture.h"
#include "testuser.h"

namespace teralune::ostrelle::testing {
namespace {

using hostsim::RunOutcome;

TEST_F(StandIns, OsascriptRunsTheStatementAsTheRealToolDoes) {
    // The refused command would create this file, so its absence at the end shows that nothing
    // ran.
    const auto canary = (root_.path() / "CANARY").string();
    // Output lines come back joined by carriage returns with one final newline. A refused prompt
    // only affects statements that ask for administrator privileges, and a failing script reports
    // its stderr text and exit code.
    const struct {
        std::string prompt;
        std::string script;
        RunOutcome expected;
    } cases[] = {
        {"accept",
         R"(do shell script "echo one; echo two" with administrator privileges)",
         {0, "one\rtwo\n", ""}},
        {"accept", R"(do shell script "true")", {0, "\n", ""}},
        {"refuse",
         "do shell script \"touch " + canary + "\" with administrator privileges",
         {1, "", "execution error: User canceled. (-128)\n"}},
        {"refuse", R"(do shell script "echo no prompt")", {0, "no prompt\n", ""}},
        {"accept",
         R"(do shell script "echo oops >&2; exit 4")",
         {1, "", "execution error: oops (4)\n"}},
        {"accept",
         R"(do shell script "exit 5")",
         {1, "", "execution error: The command exited with a non-zero status. (5)\n"}},
        {"accept",
         R"(do shell script "ls)",
         {1, "", "syntax error: Expected “\"” but found end of script. (-2741)\n"}},
    };
    // Taken by value so the expected error can get its prefix without touching the table.
    for (auto c : cases) {
        SCOPED_TRACE(c.script);
        root_.setText("adminPrompt", c.prompt);
        // Errors start with the character range of the statement: the whole script.
        if (!c.expected.err.empty()) {
            // For do shell script "exit 5", which is 24 characters long, the error starts with
            // "0:24: ".
            c.expected.err = "0:" + std::to_string(c.script.size()) + ": " + c.expected.err;
        }
        expectOutcome(run("osascript", {"-e", c.script}), c.expected);
    }
    EXPECT_FALSE(std::filesystem::exists(canary));
    // Prompts are counted whether accepted or refused, and only for statements with administrator
    // privileges: the first and third cases make 2.
    EXPECT_EQ(root_.machine().read()["adminPromptsShown"].GetInt(), 2);
}

TEST_F(StandIns, OsascriptAnswersOnAHostRootItMayOnlyRead) {
    const auto user = unprivilegedUser();
    if (!user) GTEST_SKIP() << "Unprivileged user unavailable: " << NEEDS_ROOT;
    // Lets other accounts read and list the host root but not write to it.
    std::filesystem::permissions(root_.path(), std::filesystem::perms(0755));
    // Even with administrator privileges, the script runs as the calling account, so id prints the
    // unprivileged name.
    expectOutcome(runAs(*user, {standIn("osascript").string(), "-e",
                                R"(do shell script "id -un" with administrator privileges)"}),
                  {0, user->name + "\n", ""});
}

TEST_F(StandIns, OsascriptNeedsAScriptGivenWithE) {
    EXPECT_EQ(run("osascript", {}).status, 1);
    EXPECT_EQ(run("osascript", {"script.scpt"}).status, 1);
}

TEST_F(StandIns, SudoRunsAsAnUnknownUserAsTheCaller) {
    // The target account does not exist, so the command runs as the caller and still sees the host
    // root variable.
    expectOutcome(run("sudo", {"-u", "anna", "/usr/bin/id", "-un"}), {0, me(), ""});
    expectOutcome(run("sudo", {"-u", "anna", "/bin/sh", "-c", "printf %s \"$OSTRELLE_HOST_ROOT\""}),
                  {0, root_.path().string(), ""});
    expectOutcome(run("sudo", {"-u", "anna", "no-such-tool"}),
                  {1, "", "sudo: no-such-tool: command not found\n"});
    // Naming a user with no command after it fails.
    EXPECT_EQ(run("sudo", {"-u", "anna"}).status, 1);
}

TEST_F(StandIns, SudoSwitchesToAKnownUserFromRoot) {
    const auto user = unprivilegedUser();
    if (!user) GTEST_SKIP() << "Unprivileged user unavailable: " << NEEDS_ROOT;
    expectOutcome(run("sudo", {"-u", user->name, "/usr/bin/id", "-un"}),
                  {0, user->name + "\n", ""});
}

TEST_F(StandIns, SudoWantsAPasswordFromOtherUsers) {
    const std::vector<std::string> toRoot = {standIn("sudo").string(), "-u", "root", "/usr/bin/id"};
    // A non-root caller is asked for a password directly; as root, the same answer is checked from
    // an unprivileged account.
    if (::geteuid() != 0) {
        expectOutcome(hostsim::runCapturing(toRoot), {1, "", "sudo: a password is required\n"});
        return;
    }
    const auto user = unprivilegedUser();
    if (!user) GTEST_SKIP() << "Unprivileged user unavailable";
    expectOutcome(runAs(*user, toRoot), {1, "", "sudo: a password is required\n"});
}

TEST_F(StandIns, XattrRemovesTheAttributeOrSaysWhyNot) {
    const auto file = (root_.path() / "ostrd").string();
    std::ofstream(file) << "x";
    // The five-argument setxattr is the Linux call, where user attributes need the "user." prefix;
    // the tool is given the name without it.
    if (::setxattr(file.c_str(), "user.com.apple.quarantine", "1", 1, 0) != 0) {
        GTEST_SKIP() << "This file system keeps no user attributes";
    }
    const auto missing = (root_.path() / "missing").string();
    // The cases run in order, so the second removal fails because the first already removed the
    // attribute. An unknown option gives status 2 and the usage line.
    const struct {
        std::vector<std::string> args;
        RunOutcome expected;
    } cases[] = {
        {{"-d", "com.apple.quarantine", file}, {0, "", ""}},
        {{"-d", "com.apple.quarantine", file},
         {1, "", "xattr: " + file + ": No such xattr: com.apple.quarantine\n"}},
        {{"-d", "com.apple.quarantine", missing},
         {1, "", "xattr: No such file: " + missing + "\n"}},
        {{"-r", "-d", "x", file},
         {2, "", "xattr: option -r not recognized\nusage: xattr -d attr_name file [file ...]\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        expectOutcome(run("xattr", c.args), c.expected);
    }
}

TEST_F(StandIns, HdiutilInfoListsTheMountedImages) {
    // With no images mounted, info prints only the two version lines.
    EXPECT_EQ(run("hdiutil", {"info"}).out,
              "framework       : 671.100.2\ndriver          : 10.16v671.100.2\n");
    setMachine("mountedImages",
               R"([{"imagePath": "/Users/anna/Downloads/ostrelle-2.1.dmg",
                    "mountPoint": "/Volumes/Ostrelle"}])");
    const auto info = run("hdiutil", {"info"});
    EXPECT_EQ(info.status, 0);
    // Readers match "image-path" padded to 16 columns, and the device line's tabs.
    EXPECT_NE(info.out.find("\n" + std::string(48, '=') +
                            "\nimage-path      : /Users/anna/Downloads/ostrelle-2.1.dmg\n"),
              std::string::npos);
    // Device lines are tab-separated; the whole-disk line ends in a tab because it has no mount
    // point.
    EXPECT_NE(
        info.out.find("\n/dev/disk2\tGUID_partition_scheme\t\n"
                      "/dev/disk2s1\t48465300-0000-11AA-AA11-00306543ECAC\t/Volumes/Ostrelle\n"),
        std::string::npos);
    // Only info is handled; attach fails.
    EXPECT_EQ(run("hdiutil", {"attach", "x.dmg"}).status, 1);
}

TEST_F(StandIns, ChownHandsOverOnlyToUsersOfThisSystem) {
    const auto file = root_.path() / "restore.json";
    std::ofstream(file) << "{}";
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // The simulated console user has no account here: nothing changes, and nothing is said.
    expectOutcome(run("chown", {"anna:", file.string()}), {0, "", ""});
    // A known user goes to the system's chown, with its answers.
    expectOutcome(run("chown", {me().substr(0, me().size() - 1) + ":", file.string()}),
                  {0, "", ""});
    const auto missing = (root_.path() / "missing").string();
    // A missing file fails with status 1 and the error names the path.
    const auto failed = run("chown", {"root", missing});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find(missing), std::string::npos);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // The owner is unchanged, since the file was handed to the account that already owned it.
    EXPECT_EQ(after.st_uid, before.st_uid);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
