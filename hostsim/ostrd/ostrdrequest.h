#pragma once

#include <optional>
#include <string>
#include <vector>

namespace teralune::ostrelle::hostsim {

// One command line of the daemon utility, checked.
struct OstrdRequest {
    enum class Command { START, STOP, UNINSTALL, STATUS };

    Command command = Command::STATUS;
    std::string resolverId;          // start
    std::string clientName;          // start, may be empty
    std::string logPath;             // start, may be empty
    std::optional<std::string> pin;  // stop and uninstall
};

inline constexpr const char* OSTRD_USAGE =
    "usage: ostrd start --hy=RESOLVER_ID[/CLIENT_NAME] [-v|-vv] [--log PATH]\n"
    "       ostrd stop [--pin=PIN]\n"
    "       ostrd service uninstall [--pin=PIN]\n"
    "       ostrd service status\n";

// The request, or nothing when the arguments (those after the program name) are not one.
std::optional<OstrdRequest> parseOstrdRequest(const std::vector<std::string>& args);

}  // namespace teralune::ostrelle::hostsim
