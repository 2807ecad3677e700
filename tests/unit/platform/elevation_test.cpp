/*
 * Tests Mac_utils::execCmdWithRoot on the simulated host. The cases check that arguments survive
 * shellQuote and do-shell-script escaping byte for byte, and that injected shell syntax runs
 * nothing. They also check that the exit code is read from cmdexitcode.txt in the support folder.
 * A refused prompt, an exit-code file that cannot be reset, and a missing support folder each give
 * a non-zero code. Arguments are checked by running the ARGV_RECORDER program, which writes what
 * it received into record_.
 */
#include "platform/shellquote.h"
#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

class ExecCmdWithRoot : public PlatformTest {
protected:
    // Every test needs the support folder, because the exit-code file lives in it.
    ExecCmdWithRoot() : support_(makeSupportFolder()) {}

    // Runs the recorder with administrator rights, the values as its arguments, and answers
    // the arguments it received.
    std::vector<std::string> argumentsArriving(const std::vector<std::string>& values) {
        // The argv is quoted into one shell line and then escaped for a do shell script string.
        // The recorder ends each argument with a NUL byte, so the values cannot contain NUL
        // themselves.
        std::vector<std::string> argv = {ARGV_RECORDER, record_.string()};
        argv.insert(argv.end(), values.begin(), values.end());
        const auto result = Mac_utils::execCmdWithRoot(
            utils::escapeForDoShellScript(utils::shellQuote(argv)), true);
        EXPECT_EQ(result.exitCode, 0);
        std::vector<std::string> received;
        std::istringstream in(readFile(record_));
        // Splitting on NUL turns each record back into one value, including empty ones.
        for (std::string value; std::getline(in, value, '\0');) received.push_back(value);
        return received;
    }

    CommandResult runElevated(const std::string& line) {
        return Mac_utils::execCmdWithRoot(utils::escapeForDoShellScript(line), true);
    }

    std::string exitCodeFile() const { return (support_ / "cmdexitcode.txt").string(); }

    std::filesystem::path support_;
    // root_ belongs to the base class, so it is constructed before this member reads its path.
    std::filesystem::path record_ = root_.path() / "arguments";
};

TEST_F(ExecCmdWithRoot, EveryByteArrivesUnchangedAsOneArgument) {
    // values[0] holds bytes 1 through 255 as one argument. It is followed by 255 single-byte
    // arguments, 256 in all.
    std::vector<std::string> values(1, "");
    for (int c = 1; c <= 0xFF; ++c) {
        values.front() += static_cast<char>(c);
        values.emplace_back(1, static_cast<char>(c));
    }
    EXPECT_EQ(argumentsArriving(values), values);
}

TEST_F(ExecCmdWithRoot, QuotesAndShellSyntaxArriveUnchanged) {
    const std::vector<std::string> values = {
        "'",        "\"",    "\\",     "\\\"",  "'\\''",      "$(id)", "`id`",
        "a;b",      "\n",    "x\ny\n", "\\n",   "$HOME",      "*",     "~",
        "",         " lead", "-e",     "%s %n", "\" & \"x\"", "\\'",   "do shell script \"id\"",
        "ümlaut €",
    };
    EXPECT_EQ(argumentsArriving(values), values);
}

// Each value would create CANARY if any part of it ran as shell code. The same values are also
// checked through shellQuote with the unprivileged execCmd.
TEST_F(ExecCmdWithRoot, CanaryValuesStartNoCommand) {
    const std::string canary = (root_.path() / "CANARY").string();
    const std::vector<std::string> values = {
        "'; touch " + canary + "; '",     "$(touch " + canary + ")",
        "`touch " + canary + "`",         "\" & do shell script \"touch " + canary + "\" & \"",
        "\ntouch " + canary + "\n",       "\\\"; touch " + canary + "; \\\"",
        "'\"; touch " + canary + "; \"'",
    };
    EXPECT_EQ(argumentsArriving(values), values);
    for (const auto& value : values) {
        EXPECT_EQ(Mac_utils::execCmd("printf '%s' " + utils::shellQuote(value), false).output,
                  value);
    }
    EXPECT_FALSE(std::filesystem::exists(canary));
}

// Leading digits are parsed, so "7abc" gives 7 and "-3" gives -3. Empty content, or content
// outside int range, is logged and gives 0.
TEST_F(ExecCmdWithRoot, TheExitCodeFileGivesTheResult) {
    const std::string file = utils::shellQuote(exitCodeFile());
    const struct {
        std::string line;
        int32_t code;
        std::string logged;
    } cases[] = {
        {"(exit 126)", 126, ""},
        {"false", 1, ""},
        // `exit 0` ends the shell before it writes the status, leaving what the line wrote.
        {"printf 7abc > " + file + "; exit 0", 7, ""},
        {"printf %s -3 > " + file + "; exit 0", -3, ""},
        {": > " + file + "; exit 0", 0, "Could not convert '' to an integer."},
        {"printf 99999999999 > " + file + "; exit 0", 0,
         "Could not convert '99999999999' to an integer."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(runElevated(c.line).exitCode, c.code);
        if (!c.logged.empty()) {
            EXPECT_TRUE(log_.contains("Mac_utils::execCmdWithRoot " + c.logged));
        }
    }
}

// The first run leaves 0 in the file, so a refused second prompt must not be read as that stale 0.
// Two prompts were shown in all.
TEST_F(ExecCmdWithRoot, ARefusedPromptNeverReadsAsSuccess) {
    ASSERT_EQ(runElevated("true").exitCode, 0);  // leaves 0 in the exit-code file
    root_.setText("adminPrompt", "refuse");
    const auto refused = runElevated("true");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_TRUE(log_.contains("Mac_utils::execCmdWithRoot Failed to open " + exitCodeFile()));
    const auto machine = root_.machine().read();
    EXPECT_EQ(machine["adminPromptsShown"].GetInt(), 2);
}

// A non-empty directory at the exit-code path cannot be reset. The run returns -1, and the command
// never starts, so no canary appears.
TEST_F(ExecCmdWithRoot, AnExitCodeFileThatCannotBeResetStopsTheRun) {
    std::filesystem::create_directories(exitCodeFile() + "/stale");
    const auto canary = root_.path() / "CANARY";
    EXPECT_EQ(runElevated("touch " + utils::shellQuote(canary.string())).exitCode, -1);
    EXPECT_FALSE(std::filesystem::exists(canary));
    EXPECT_NE(
        log_.text().find("Mac_utils::execCmdWithRoot Failed to reset " + exitCodeFile() + ": "),
        std::string::npos);
}

TEST_F(ExecCmdWithRoot, AMissingSupportFolderIsAFailure) {
    std::filesystem::remove_all(support_);
    EXPECT_NE(runElevated("true").exitCode, 0);
    EXPECT_TRUE(log_.contains("Mac_utils::execCmdWithRoot Failed to open " + exitCodeFile()));
}

// Only the logged command appears in the log. The pin in the unlogged one must not show up.
TEST_F(ExecCmdWithRoot, LogsTheCommandOnlyWhenAsked) {
    Mac_utils::execCmdWithRoot("echo visible", true);
    Mac_utils::execCmdWithRoot("true --pin=1234", false);
    EXPECT_TRUE(log_.contains(
        "Mac_utils::execCmdWithRoot Command is launched with root privileges \"echo visible\""));
    EXPECT_EQ(log_.text().find("1234"), std::string::npos);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
