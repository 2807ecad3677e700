/*
 * Tests hostsim's ResolverTable::load, which reads resolvers.json from a host root on top of the
 * built-in abc123 resolver. The file may set the ip knob, override the built-in resolver's answer
 * knob and add resolvers. Any malformed file throws runtime_error. Also covers mobileconfig's
 * display-name escaping, payload identifier and repeatable output, and base64's alphabet and
 * padding.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <stdexcept>

#include <unistd.h>

#include "hostsim/service/mobileconfig.h"
#include "hostsim/service/resolvertable.h"

namespace teralune::ostrelle::hostsim {
namespace {

class ResolverTableTest : public ::testing::Test {
protected:
    // Each test gets a fresh directory, and TearDown deletes it.
    void SetUp() override { std::filesystem::create_directories(root_); }
    void TearDown() override { std::filesystem::remove_all(root_); }
    // Each call truncates and rewrites the file.
    void write(const std::string& text) const { std::ofstream(root_ / "resolvers.json") << text; }

    const std::filesystem::path root_ = std::filesystem::temp_directory_path() /
                                        ("ostrelle-resolvers-" + std::to_string(::getpid()));
};

// With no resolvers.json, only the built-in resolver exists and every knob is NORMAL.
TEST_F(ResolverTableTest, FreshHostRootKnowsTheBuiltInResolver) {
    const auto table = ResolverTable::load(root_);
    ASSERT_NE(table.find("abc123"), nullptr);
    EXPECT_EQ(table.find("abc123")->answer, Knob::NORMAL);
    EXPECT_EQ(table.find("other"), nullptr);
    EXPECT_EQ(table.ipAnswer(), Knob::NORMAL);
}

TEST_F(ResolverTableTest, FileAddsResolversAndKnobsOverTheBuiltIn) {
    // "stall" overrides the built-in resolver's knob while team7 is added alongside it.
    write(R"({"ip": "drop", "resolvers": {
        "abc123": {"answer": "stall"},
        "team7": {"doh": "https://d/team7", "v4": [], "v6": ["2001:db8::7"], "profileName": "T"}}})");
    const auto table = ResolverTable::load(root_);
    EXPECT_EQ(table.ipAnswer(), Knob::DROP);
    EXPECT_EQ(table.find("abc123")->answer, Knob::STALL);
    const Resolver* team = table.find("team7");
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->doh, "https://d/team7");
    EXPECT_TRUE(team->v4.empty());
    EXPECT_EQ(team->v6, std::vector<std::string>{"2001:db8::7"});
    EXPECT_EQ(team->profileName, "T");
    EXPECT_EQ(table.ids(), (std::set<std::string>{"abc123", "team7"}));
}

TEST_F(ResolverTableTest, InvalidTableIsReportedNotGuessed) {
    for (const char* text :
         {"{", "[]", R"({"ip": "slow"})", R"({"resolvers": []})",
          R"({"resolvers": {"x": {"v4": "192.0.2.1"}}})", R"({"resolvers": {"x": {"v4": [1]}}})"}) {
        SCOPED_TRACE(text);
        write(text);
        EXPECT_THROW(ResolverTable::load(root_), std::runtime_error);
    }
}

// The client takes the display name from the first one-line PayloadDisplayName entry.
TEST(Mobileconfig, DisplayNameIsReadableOnOneLineAndEscaped) {
    Resolver resolver{"abc123", "https://d/abc123",   {"192.0.2.1"},
                      {},       "Ostrelle DNS <A&B>", Knob::NORMAL};
    const std::string profile = mobileconfig(resolver);
    std::smatch match;
    ASSERT_TRUE(std::regex_search(profile, match,
                                  std::regex("PayloadDisplayName</key><string>(.+?)</string>")));
    // <, & and > are escaped as XML entities.
    EXPECT_EQ(match[1], "Ostrelle DNS &lt;A&amp;B&gt;");
    EXPECT_NE(profile.find("<string>com.teralune.ostrelle.dns.abc123</string>"), std::string::npos);
    // Two calls on the same resolver give identical text, so the output carries nothing that
    // changes between calls.
    EXPECT_EQ(profile, mobileconfig(resolver));
}

TEST(Mobileconfig, Base64MatchesTheStandardAlphabetAndPadding) {
    EXPECT_EQ(base64(""), "");
    // One input byte gives two padding characters, two bytes give one, and three bytes give none.
    EXPECT_EQ(base64("f"), "Zg==");
    EXPECT_EQ(base64("fo"), "Zm8=");
    EXPECT_EQ(base64("foo"), "Zm9v");
    // Bytes 0xFF and 0xFE reach the top of the alphabet, where '/' is used.
    EXPECT_EQ(base64("\xFF\xFE"), "//4=");
}

}  // namespace
}  // namespace teralune::ostrelle::hostsim
