// The options as the process sees them: the usage text, the accepted edge cases, and the order of
// the checks around the single-instance check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "clichecks.h"
#include "heldinstance.h"

namespace teralune::ostrelle::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::MatchesRegex;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> split;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) split.push_back(line);
    return split;
}

TEST(CommandLineOptions, UsageTextListsEveryOptionAndWinsOverTheOthers) {
    SKIP_UNLESS_ACCOUNT(Account::UNPRIVILEGED);
    const E2eHost host(E2eHost::Service::NONE);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--silent", "--help", "--protocol", "bogus"}}) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto run = host.run(args, Account::UNPRIVILEGED);

        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_THAT(lines(run.out),
                    ElementsAre("Allowed options:", MatchesRegex("  --help +produce help message"),
                                MatchesRegex("  --id arg +set user identifier"),
                                MatchesRegex("  --silent +if utility should be launched in "
                                             "silent mode"),
                                MatchesRegex("  --restore +if it is necessary to restore the "
                                             "utility\\."),
                                MatchesRegex("  --protocol arg +set preferred protocol for the "
                                             "dns configuration\\."),
                                ""));
    }
}

// Accepted command lines without --silent go on to the graphical application, which this
// build cannot show.
TEST(CommandLineOptions, AcceptedLinesReachTheGraphicalBranch) {
    SKIP_UNLESS_ACCOUNT(Account::UNPRIVILEGED);
    const std::vector<std::vector<std::string>> accepted = {
        {},
        {"--id=ab_c-9"},
        {"--id", "abc", "--protocol=managed"},
        // Added by the system to a document-based launch: no option is read at all.
        {"--bogus", "-NSDocumentRevisionsDebugMode", "YES"},
    };
    for (const auto& args : accepted) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const E2eHost host(E2eHost::Service::NONE);
        runAndCheck(host, args, Account::UNPRIVILEGED, GRAPHICAL_UNAVAILABLE, 1);
    }
}

TEST(CommandLineOptions, SingleInstanceIsCheckedAfterTheOptionsAndBeforeRoot) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    SKIP_UNLESS_ACCOUNT(Account::UNPRIVILEGED);
    const std::string anotherConsole = "Another instance of console app is launched.\n";
    const struct {
        const char* name;
        Account account;
        std::vector<std::string> args;
        std::string out;
        std::string logged = "";
    } cases[] = {
        {"option checks first",
         Account::UNPRIVILEGED,
         {"--silent"},
         "Silent option is specified but no id or restore options\n"},
        {"before the root check",
         Account::UNPRIVILEGED,
         {"--silent", "--id", "abc"},
         anotherConsole},
        {"silent restore as root", Account::ROOT, {"--silent", "--restore"}, anotherConsole},
        {"graphical",
         Account::ROOT,
         {"--id", "abc"},
         "Another instance of Ostrelle application is launched\n",
         ": AppDelegate::checkAnotherOstrelleLaunched Another instance of control application is "
         "launched.\n"},
    };
    // Started as the unprivileged account, whose runs cannot see processes of other users.
    const HeldInstance running(Account::UNPRIVILEGED);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const E2eHost host(E2eHost::Service::NONE);
        const auto before = host.snapshot();

        runAndCheck(host, c.args, c.account, c.out, 1);

        EXPECT_THAT(host.log(c.account), ::testing::HasSubstr(c.logged));
        // Stopped before the daemon utility is put in place.
        EXPECT_THAT(changedFiles(before, host.snapshot()),
                    ElementsAre(appSupportFile(host, c.account, "ostrelle.log")));
    }
}

}  // namespace
}  // namespace teralune::ostrelle::testing
