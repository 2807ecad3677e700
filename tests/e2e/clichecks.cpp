/*
 * Shared steps for end-to-end command-line tests. prepare writes a Situation into the simulated
 * host, runAndCheck runs the program and checks what every run must produce, and
 * changesBeyondStartUp compares two file snapshots after removing what every start-up writes. Both
 * snapshots go through the same filter, including re-serializing machine.json, so only real
 * differences remain.
 */
#include "clichecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/iapplication.h"
#include "hostsim/machine/jsonmembers.h"

namespace teralune::ostrelle::testing {
namespace {

// Matched on the file name alone, so these names are ignored in any folder.
const std::set<std::string> START_UP_FILES = {"ostrelle.log", "ostrd", "cmdexitcode.txt",
                                              "service-requests.jsonl"};

// Takes the snapshot by value and returns a filtered copy, leaving the caller's snapshot
// untouched.
FileSnapshot withoutStartUpTraces(FileSnapshot files) {
    std::erase_if(files, [](const auto& file) {
        return START_UP_FILES.count(std::filesystem::path(file.first).filename().string()) > 0;
    });
    // Only the prompt counter is removed; any other change to the machine still counts.
    // Re-serializing both sides gives them the same formatting.
    if (const auto machine = files.find("machine.json"); machine != files.end()) {
        rapidjson::Document state;
        state.Parse(machine->second.c_str());
        if (state.IsObject()) state.RemoveMember("adminPromptsShown");
        machine->second = hostsim::toJson(state);
    }
    return files;
}

}  // namespace

void prepare(const E2eHost& host, const Situation& situation) {
    // Each machine member is set one by one, in the order listed.
    for (const auto& [member, json] : situation.machine) host.setMachine(member, json);
    // An empty resolvers text leaves resolvers.json as the host has it.
    if (!situation.resolvers.empty()) host.writeFile("resolvers.json", situation.resolvers);
    // As the DNS manager records a configuration it made.
    if (situation.configuredByUtility)
        host.writeFile(host.appSupportDir() / "lastconfig.json", R"({"configured":"yes"})");
}

void runAndCheck(const E2eHost& host, const std::vector<std::string>& args, Account account,
                 const std::string& expectedOut, int expectedStatus) {
    const auto run = host.run(args, account);
    EXPECT_EQ(run.out, expectedOut);
    EXPECT_EQ(run.status, expectedStatus);
    EXPECT_EQ(run.err, "");
    const auto log = host.log(account);
    // Both start-up records have to appear in the account's log, whatever the run printed.
    EXPECT_THAT(log, ::testing::HasSubstr(": main Logger was set up.\n"));
    EXPECT_THAT(log,
                ::testing::HasSubstr(": main Ostrelle version - " + IApplication::VERSION + "\n"));
}

std::string appSupportFile(const E2eHost& host, Account account, const std::string& name) {
    return (host.appSupportDir(account) / name).lexically_relative(host.root()).string();
}

std::vector<std::string> changesBeyondStartUp(const FileSnapshot& before,
                                              const FileSnapshot& after) {
    // Filters both sides, so a file that differs only by start-up traces is not reported.
    return changedFiles(withoutStartUpTraces(before), withoutStartUpTraces(after));
}

}  // namespace teralune::ostrelle::testing
