#pragma once

#include <string>
#include <utility>
#include <vector>

#include "e2ehost.h"

namespace teralune::ostrelle::testing {

// What the graphical branch of a build without a usable graphical application prints.
inline const std::string GRAPHICAL_UNAVAILABLE =
    "The graphical application is not available in this build. Use --silent with --id or "
    "--restore.\n";

// The state of the simulated Mac before a run.
struct Situation {
    // machine.json members and their JSON values.
    std::vector<std::pair<std::string, std::string>> machine = {};
    // resolvers.json of the local service, when not empty.
    std::string resolvers = "";
    // lastconfig.json records a configuration made by the program.
    bool configuredByUtility = false;
};

void prepare(const E2eHost& host, const Situation& situation);

// Runs the program and checks what every run must give: the output and exit status, nothing on
// standard error, and the start-up records in the log of the account.
void runAndCheck(const E2eHost& host, const std::vector<std::string>& args, Account account,
                 const std::string& expectedOut, int expectedStatus);

// A file of the application-support folder of the account, as snapshots name it.
std::string appSupportFile(const E2eHost& host, Account account, const std::string& name);

// The files of the host root that changed, leaving out the traces of every start-up: the log,
// the daemon utility put in place with the exit code of its elevated command, the counter of
// administrator prompts, and the service's request log.
std::vector<std::string> changesBeyondStartUp(const FileSnapshot& before,
                                              const FileSnapshot& after);

}  // namespace teralune::ostrelle::testing
