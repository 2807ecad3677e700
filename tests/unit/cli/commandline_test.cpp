/*
 * Tests readCommandLine by putting a fixed program path in front of the arguments, capturing
 * everything it prints in a string stream, and checking the printed text, the exit status and
 * whether a CommandLine came back. Each test runs a table of cases in a loop, with SCOPED_TRACE
 * naming the arguments so a failure points to its row.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commandline.h"

namespace teralune::ostrelle::cli {
namespace {

struct Outcome {
    std::string output;
    int status;
    std::optional<CommandLine> line;
};

Outcome read(std::vector<std::string> args) {
    // The program path goes first, as it would in argv.
    args.insert(args.begin(), "/Applications/Ostrelle.app/Contents/MacOS/Ostrelle");
    std::ostringstream out;
    auto result = readCommandLine(args, out);
    return {out.str(), result.exitStatus, result.commandLine};
}

TEST(ReadCommandLine, Rejections) {
    // The rows show the order of the checks: identifier format, then silent with neither id nor
    // restore, then restore without silent, then the protocol value. That is why "--silent
    // --protocol x" reports the silent error rather than the protocol.
    const struct {
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {{"--id=", "--silent"}, "Invalid format of the identifier\n"},
        {{"--id", "a b"}, "Invalid format of the identifier\n"},
        {{"--id="}, "Invalid format of the identifier\n"},
        {{"--silent"}, "Silent option is specified but no id or restore options\n"},
        {{"--restore"}, "Restore flag should be used only in silent mode\n"},
        {{"--restore", "--id", "abc"}, "Restore flag should be used only in silent mode\n"},
        {{"--protocol", "Native"}, "Unknown protocol value.\n"},
        {{"--silent", "--id", "abc", "--protocol", "secure"}, "Unknown protocol value.\n"},
        // An earlier check wins.
        {{"--id", "a:b", "--silent"}, "Invalid format of the identifier\n"},
        {{"--silent", "--protocol", "x"}, "Silent option is specified but no id or restore options\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = read(c.args);
        EXPECT_EQ(outcome.output, c.output);
        // Every rejection exits with 1 and returns no CommandLine.
        EXPECT_EQ(outcome.status, 1);
        EXPECT_FALSE(outcome.line);
    }
}

TEST(ReadCommandLine, ParserErrorsPrintTheLibraryMessage) {
    // Only the shape of the output is checked here: it is non-empty and ends at its first newline.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--id"},
        {"--help", "--bogus"},
        {"--silent=yes"},
        // An empty value after the equals sign is one only for an option that takes a value.
        {"--silent=", "--restore"},
        {"--sil=", "--id", "abc"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto outcome = read(args);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_FALSE(outcome.line);
        EXPECT_FALSE(outcome.output.empty());
        // The first newline must be the last character, so the output is exactly one line. For
        // example, "x\n" has its newline at index 1, which is its size minus 1.
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    }
}

TEST(ReadCommandLine, AcceptedLines) {
    const struct {
        std::vector<std::string> args;
        // Expected values are listed in field order: silent, restore, protocol, resolverId. Per
        // the rows, protocol is 0 when absent, 1 for native and 2 for managed.
        CommandLine expected;
    } cases[] = {
        {{"--id=ab_c-9"}, {false, false, 0, "ab_c-9"}},
        {{"--silent", "--id", "abc", "--protocol=managed"}, {true, false, 2, "abc"}},
        {{"--sil", "--id", "abc", "--protocol", "native"}, {true, false, 1, "abc"}},
        {{"--silent", "--restore"}, {true, true, 0, ""}},
        {{"--silent", "--restore", "--id", "abc"}, {true, true, 0, "abc"}},
        // The system's document-revision flag means a plain graphical launch, whatever else.
        {{"--bogus", "-NSDocumentRevisionsDebugMode", "YES"}, {false, false, 0, ""}},
        {{}, {false, false, 0, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto outcome = read(c.args);
        // Accepted lines print nothing and exit with 0. The rows show "--sil" accepted as silent,
        // and restore accepted without an id.
        EXPECT_EQ(outcome.output, "");
        EXPECT_EQ(outcome.status, 0);
        ASSERT_TRUE(outcome.line);
        EXPECT_EQ(outcome.line->silent, c.expected.silent);
        EXPECT_EQ(outcome.line->restore, c.expected.restore);
        EXPECT_EQ(outcome.line->protocol, c.expected.protocol);
        EXPECT_EQ(outcome.line->resolverId, c.expected.resolverId);
    }
}

TEST(ReadCommandLine, HelpWinsOverEveryOtherOption) {
    // The help request succeeds with status 0 and no CommandLine even beside silent and an unknown
    // protocol. The text is compared verbatim, including the closing blank line.
    const auto outcome = read({"--silent", "--help", "--protocol", "bogus"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_FALSE(outcome.line);
    const std::string expected =
        "Allowed options:\n"
        "  --help                produce help message\n"
        "  --id arg              set user identifier\n"
        "  --silent              if utility should be launched in silent mode\n"
        "  --restore             if it is necessary to restore the utility.\n"
        "  --protocol arg        set preferred protocol for the dns configuration.\n"
        "\n";
    EXPECT_EQ(outcome.output, expected);
}

}  // namespace
}  // namespace teralune::ostrelle::cli
