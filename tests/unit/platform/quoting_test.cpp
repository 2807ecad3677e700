/*
 * Tests shellQuote and escapeForDoShellScript. shellQuote wraps a value in single quotes and
 * writes each single quote inside it as '\''. A vector is quoted word by word and joined with
 * spaces. A real shell run confirms that every nonzero byte comes back unchanged.
 * escapeForDoShellScript backslash-escapes double quotes and backslashes, then escapes single
 * quotes the same way shellQuote does.
 */
#include <gtest/gtest.h>

#include "hostsim/tools/shellrun.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

TEST(ShellQuote, WrapsInSingleQuotesAndSpellsOutEachSingleQuote) {
    const struct {
        std::string value;
        std::string quoted;
    } cases[] = {
        {"", "''"},
        {"plain", "'plain'"},
        {"it's", R"('it'\''s')"},
        {"''", R"(''\'''\''')"},
        {R"(a "b" \c $d `e`)", R"('a "b" \c $d `e`')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(utils::shellQuote(c.value), c.quoted);
    }
    EXPECT_EQ(utils::shellQuote(std::vector<std::string>{"a b", "it's"}), R"('a b' 'it'\''s')");
}

TEST(ShellQuote, TheShellReadsBackEveryByteAsOneWord) {
    std::string everyByte;
    // Starts at 1 because a NUL byte cannot be passed inside a command-line argument.
    for (int c = 1; c <= 0xFF; ++c) everyByte += static_cast<char>(c);
    // printf '%s' prints its argument without reading escapes, so the output equals the input only
    // if the shell read it back as one word.
    const auto printed = hostsim::runShellCapturing("printf '%s' " + utils::shellQuote(everyByte));
    EXPECT_EQ(printed.out, everyByte);
}

TEST(EscapeForDoShellScript, EscapesForAppleScriptThenForTheSingleQuotedWord) {
    const struct {
        std::string line;
        std::string escaped;
    } cases[] = {
        {"ls -l", "ls -l"},
        {R"(say "hi")", R"(say \"hi\")"},
        {R"(a\b)", R"(a\\b)"},
        {"'x'", R"('\''x'\'')"},
        // A quoted value that holds a single quote: the shell's own escape gets escaped in turn.
        {R"('it'\''s')", R"('\''it'\''\\'\'''\''s'\'')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The last case shows the order: the backslash of '\'' is doubled first, and then every
        // single quote, including the new ones, becomes '\''.
        EXPECT_EQ(utils::escapeForDoShellScript(c.line), c.escaped);
    }
}

}  // namespace
}  // namespace teralune::ostrelle
