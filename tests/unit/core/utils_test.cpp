/*
 * Table tests for the utils helpers: identifier validation, deriving an identifier from an
 * installer file name, collecting regex groups, converting between UTF-8 and wide text, and
 * null-pointer logging. Tests that expect a log line open a LogCapture before the call, so they
 * read only their own records.
 */
#include <gtest/gtest.h>

#include "core/utils.h"
#include "logcapture.h"

namespace teralune::ostrelle {
namespace {

TEST(IsIdentifier, Cases) {
    const struct {
        std::string text;
        bool expected;
    } cases[] = {
        {"", false},     {"a-b_9", true},  {"abc123", true},     {"a b", false},
        {"a:b", false},  {"\xC3\xA9", false}, {"-", true},     {"ab\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(utils::isIdentifier(c.text), c.expected);
    }
}

TEST(BuildIdentifierFromAppPath, Cases) {
    const struct {
        std::string path;
        std::wstring expected;
    } cases[] = {
        {"ostrelle-abc123-office-mac.dmg", L"abc123:office-mac"},
        {"ostrelle-abc123.dmg", L"abc123"},
        {"ostrelle.dmg", L""},
        {"/Volumes/x/ostrelle-abc-def.dmg", L"abc:def"},
        {"ostrelle-abc-def.exe", L"abc:def"},
        {"ostrelle-abc-def.zip", L""},
        {"ostrelle-abc-.dmg", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(utils::buildIdentifierFromAppPath(c.path), c.expected);
    }
}

TEST(RegexGroupMatches, AllMatchesWithUnmatchedGroupsEmpty) {
    // An optional group that did not take part in a match gives "" in its slot, as with "b". When
    // nothing matches, the outer vector is empty.
    const auto matches = utils::regexGroupMatches("a1 b c3", std::regex(R"(([a-z])(\d)?)"));
    const std::vector<std::vector<std::string>> expected = {
        {"a1", "a", "1"}, {"b", "b", ""}, {"c3", "c", "3"}};
    EXPECT_EQ(matches, expected);
    EXPECT_TRUE(utils::regexGroupMatches("xyz", std::regex(R"(\d)")).empty());
}

TEST(TextConversion, RoundTripsTheBasicPlane) {
    // Two- and three-byte UTF-8 sequences each map to a single wide unit and convert back byte for
    // byte.
    const std::string text = "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD";
    const std::wstring wide = utils::strToWstr(text);
    EXPECT_EQ(wide, L"Caf\u00E9 \u20AC \u4E2D");
    EXPECT_EQ(utils::wstrToStr(wide), text);
}

TEST(TextConversion, OutsideTheBasicPlaneBecomesASurrogatePairThatDoesNotConvertBack) {
    testing::LogCapture log;
    // The four-byte sequence becomes the surrogate pair 0xD83D, 0xDE00. wstrToStr rejects that
    // pair, returns empty text and logs a line.
    const std::wstring wide = utils::strToWstr("\xF0\x9F\x98\x80");  // U+1F600
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], 0xD83D);
    EXPECT_EQ(wide[1], 0xDE00);
    EXPECT_EQ(utils::wstrToStr(wide), "");
    EXPECT_TRUE(log.contains("utils::wstrToStr Error to convert string."));
    // A code point in one unit converts, as the texts of the screens rely on.
    EXPECT_EQ(utils::wstrToStr(std::wstring(1, static_cast<wchar_t>(0x1F600))), "\xF0\x9F\x98\x80");
}

TEST(TextConversion, InvalidUtf8GivesEmptyTextAndALogLine) {
    const std::string invalid[] = {
        "\xFF", "abc\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82",
    };
    for (const auto& text : invalid) {
        // A fresh capture for each row makes contains() see only that row's log.
        testing::LogCapture log;
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(utils::strToWstr(text), L"");
        EXPECT_TRUE(log.contains("utils::strToWstr Error to convert string."));
    }
}

TEST(Initialized, LogsTheMessageForNull) {
    testing::LogCapture log;
    int value = 0;
    EXPECT_TRUE(utils::initialized(&value, " unused"));
    EXPECT_FALSE(utils::initialized(static_cast<int*>(nullptr), " Impl is not initialized."));
    // The message is appended after "utils::initialized<T>: ", so the argument's own leading space
    // gives two spaces in the record.
    EXPECT_TRUE(log.contains("utils::initialized<T>:  Impl is not initialized."));
}

}  // namespace
}  // namespace teralune::ostrelle
