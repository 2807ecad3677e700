/*
 * Tests hostsim's rule for whether DNS goes through the service, given parsed machine state and a
 * set of known resolver ids. userConfiguredDns must be boolean true. A daemon counts only when
 * running with a known resolverId, and a profiles array counts when any entry has a known
 * resolverId. Everything else, including a non-object root, is false. The second test covers the
 * file-reading wrapper: a missing or unparsable machine.json means false.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include <rapidjson/document.h>

#include "hostsim/service/dnsroute.h"

namespace teralune::ostrelle::hostsim {
namespace {

TEST(DnsRoute, MachineStateDecidesWhetherDnsGoesThroughTheService) {
    const struct {
        const char* machine;
        bool through;
    } cases[] = {
        {"{}", false},
        {R"({"userConfiguredDns": true})", true},
        {R"({"userConfiguredDns": "yes"})", false},
        {R"({"daemon": {"running": true, "resolverId": "abc123"}})", true},
        {R"({"daemon": {"running": true, "resolverId": "other"}})", false},
        {R"({"daemon": {"running": false, "resolverId": "abc123"}})", false},
        {R"({"daemon": {"running": true}})", false},
        {R"({"profiles": [{"displayName": "x"}, {"resolverId": "abc123"}]})", true},
        {R"({"profiles": [{"resolverId": "other"}]})", false},
        {R"({"profiles": {"resolverId": "abc123"}})", false},
        {"[]", false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.machine);
        rapidjson::Document machine;
        machine.Parse(row.machine);
        // "other" is not among the known ids, so rows naming it stay false.
        EXPECT_EQ(dnsGoesThroughService(machine, {"abc123", "r1"}), row.through);
    }
}

TEST(DnsRoute, MissingOrBrokenMachineFileMeansNotThroughTheService) {
    // The process id in the directory name keeps concurrent test runs apart.
    const auto root = std::filesystem::temp_directory_path() /
                      ("ostrelle-dnsroute-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    EXPECT_FALSE(hostDnsGoesThroughService(root, {"abc123"}));
    // The temporary stream closes at the end of the statement, so the truncated, unparsable text
    // is on disk before the next call.
    std::ofstream(root / "machine.json") << "{\"userConfiguredDns\": tru";
    EXPECT_FALSE(hostDnsGoesThroughService(root, {"abc123"}));
    std::ofstream(root / "machine.json") << R"({"userConfiguredDns": true})";
    EXPECT_TRUE(hostDnsGoesThroughService(root, {"abc123"}));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace teralune::ostrelle::hostsim
