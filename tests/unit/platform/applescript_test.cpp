/*
 * Tests the hostsim AppleScript helpers. parseDoShellScript reads a single do shell script
 * statement, with its string and optional modifiers, or returns an error text. shellScriptResult
 * shapes command output by line endings. executionErrorMessage picks the text reported for a
 * failed command. Each test runs a table of cases under SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include "hostsim/tools/applescript.h"

namespace teralune::ostrelle::hostsim {
namespace {

TEST(ParseDoShellScript, ReadsTheStringAndTheModifiers) {
    const struct {
        const char* script;
        std::string command;
        bool administrator;
        bool altering;
    } cases[] = {
        {R"(do shell script "ls")", "ls", false, true},
        {R"(do shell script "ls" with administrator privileges)", "ls", true, true},
        {"  DO  Shell\tscript \"ls\"\nwith administrator privileges  ", "ls", true, true},
        {R"(do shell script "a \"b\" c\\d" without altering line endings)", R"(a "b" c\d)", false,
         false},
        {R"(do shell script "\n\r\t" with administrator privileges without altering line endings)",
         "\n\r\t", true, false},
        {"do shell script \"line one\nline two\"", "line one\nline two", false, true},
        {R"(do shell script "echo '\\'' ok")", R"(echo '\'' ok)", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = parseDoShellScript(c.script);
        ASSERT_TRUE(parsed.statement) << parsed.error;
        EXPECT_EQ(parsed.statement->command, c.command);
        EXPECT_EQ(parsed.statement->administratorPrivileges, c.administrator);
        EXPECT_EQ(parsed.statement->alteringLineEndings, c.altering);
    }
}

// The errors cover a wrong statement, a missing opening quote, an unterminated string (including a
// trailing backslash), the unknown escape \q, and trailing words.
TEST(ParseDoShellScript, RejectsWhatTheCompilerRejects) {
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"display dialog \"hi\"", "Expected a “do shell script” statement."},
        {"do shell scripts \"ls\"", "Expected a “do shell script” statement."},
        {"do shell script ls", "Expected “\"” but found something else."},
        {R"(do shell script "ls)", "Expected “\"” but found end of script."},
        {R"(do shell script "ls\)", "Expected “\"” but found end of script."},
        {R"(do shell script "a\qb")", "Expected “\"” but found unknown token."},
        {R"(do shell script "ls" with root)", "Expected end of line but found identifier."},
        {R"(do shell script "ls" "again")", "Expected end of line but found identifier."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const auto parsed = parseDoShellScript(c.script);
        EXPECT_FALSE(parsed.statement);
        EXPECT_EQ(parsed.error, c.error);
    }
}

// When altering, one final line feed is dropped and the rest become returns: "a\n\n" gives "a\r".
// When not altering, the output is unchanged.
TEST(ShellScriptResult, DropsOneLineEndingAndTurnsTheRestIntoReturns) {
    const struct {
        std::string output;
        bool altering;
        std::string result;
    } cases[] = {
        {"", true, ""},         {"one\n", true, "one"},      {"a\nb\n", true, "a\rb"},
        {"a\n\n", true, "a\r"}, {"a\nb\n", false, "a\nb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        EXPECT_EQ(shellScriptResult(c.output, c.altering), c.result);
    }
}

// One trailing line feed is trimmed from whichever stream is chosen. When both streams are empty,
// a fixed message is used.
TEST(ExecutionErrorMessage, PrefersStandardErrorThenOutput) {
    EXPECT_EQ(executionErrorMessage("out\n", "err\n"), "err");
    EXPECT_EQ(executionErrorMessage("out\n", ""), "out");
    EXPECT_EQ(executionErrorMessage("", ""), "The command exited with a non-zero status.");
}

}  // namespace
}  // namespace teralune::ostrelle::hostsim
