#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle::hostsim {

struct RunOutcome {
    int status = 0;  // exit status; 128 + the signal number when the program was killed
    std::string out;
    std::string err;
};

// Runs the program at argv[0] (a path) with the arguments, standard input from /dev/null, and
// collects both output streams. A program that cannot be started gives status 127 and the
// reason on err.
RunOutcome runCapturing(const std::vector<std::string>& argv);

// Runs the command with /bin/sh -c, as runCapturing does.
RunOutcome runShellCapturing(const std::string& command);

}  // namespace teralune::ostrelle::hostsim
