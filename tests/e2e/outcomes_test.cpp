// The silent flows with nothing to do: one line, exit status 0, nothing changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "clichecks.h"

namespace teralune::ostrelle::testing {
namespace {

const Situation NOT_CONFIGURED = {};
const Situation CONFIGURED_BY_USER = {.machine = {{"userConfiguredDns", "true"}}};
const Situation CONFIGURED_BY_UTILITY = {.configuredByUtility = true};

TEST(CommandLineOutcomes, NothingToDoPrintsOneLineAndExitsWithZero) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    const struct {
        const char* name;
        Situation situation;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"configure, configured by the utility",
         CONFIGURED_BY_UTILITY,
         {"--silent", "--id", "abc123"},
         "DNS was already configured by utility.\n"},
        {"configure, configured by the user",
         CONFIGURED_BY_USER,
         {"--silent", "--id", "abc123"},
         "DNS was already configured by user.\n"},
        {"restore, configured by the user",
         CONFIGURED_BY_USER,
         {"--silent", "--restore"},
         "DNS was configured not by utility. No data for restoring.\n"},
        // The restore flow takes no Resolver ID: one given changes nothing.
        {"restore with an identifier, configured by the user",
         CONFIGURED_BY_USER,
         {"--silent", "--restore", "--id", "abc"},
         "DNS was configured not by utility. No data for restoring.\n"},
        {"restore, not configured",
         NOT_CONFIGURED,
         {"--silent", "--restore"},
         "Nothing to restore. DNS is not configured.\n"},
        {"restore with an identifier, not configured",
         NOT_CONFIGURED,
         {"--silent", "--restore", "--id", "abc"},
         "Nothing to restore. DNS is not configured.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const E2eHost host;
        prepare(host, c.situation);
        const auto before = host.snapshot();

        runAndCheck(host, c.args, Account::ROOT, c.out, 0);

        EXPECT_THAT(changesBeyondStartUp(before, host.snapshot()), ::testing::IsEmpty());
        // Nothing to do needs no configuration from the service.
        EXPECT_EQ(host.readFile("service-requests.jsonl"), std::nullopt);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::testing
