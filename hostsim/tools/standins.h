#pragma once

#include <span>
#include <string>
#include <vector>

namespace teralune::ostrelle::hostsim {

using Arguments = std::vector<std::string>;

// One stand-in for a macOS tool: its name and its main, which gets the arguments after the
// tool's name and answers the exit status.
struct StandIn {
    const char* name;
    int (*run)(const Arguments& args);
};

// Every stand-in that the one program answers for, chosen by the name it was started under.
std::span<const StandIn> standIns();

int runChown(const Arguments& args);
int runHdiutil(const Arguments& args);
int runNetworksetup(const Arguments& args);
int runOpen(const Arguments& args);
int runOsascript(const Arguments& args);
int runProfiles(const Arguments& args);
int runScutil(const Arguments& args);
int runSudo(const Arguments& args);
int runXattr(const Arguments& args);

}  // namespace teralune::ostrelle::hostsim
