/*
 * Turns the daemon utility's arguments into an OstrdRequest. parseOstrdRequest picks the command
 * from the first one or two words and hands the rest to parseStart or parseWithPin. Any unknown
 * word, missing value or extra option yields nullopt rather than a partial request.
 */
#include "hostsim/ostrd/ostrdrequest.h"

#include <algorithm>
#include <span>

namespace teralune::ostrelle::hostsim {
namespace {

using Args = std::span<const std::string>;

OstrdRequest requestFor(OstrdRequest::Command command) {
    OstrdRequest request;
    request.command = command;
    return request;
}

// The text after `prefix` when the argument starts with it.
std::optional<std::string> valueOf(const std::string& arg, const std::string& prefix) {
    if (!arg.starts_with(prefix)) return std::nullopt;
    return arg.substr(prefix.size());
}

bool isVerbosity(const std::string& arg) {
    // Accepts "-v", "-vv" and any longer run of v; a bare "-" is too short.
    return arg.size() >= 2 && arg[0] == '-' &&
           std::all_of(arg.begin() + 1, arg.end(), [](char c) { return c == 'v'; });
}

// "--hy=" then the Resolver ID, optionally followed by "/" and the client name.
bool takeIdentity(const std::string& value, OstrdRequest& request) {
    // Only the first slash splits: "abc/lab/x" gives resolverId "abc" and clientName "lab/x",
    // while "/lab" is refused for its empty Resolver ID.
    const auto slash = value.find('/');
    request.resolverId = value.substr(0, slash);
    if (slash != std::string::npos) request.clientName = value.substr(slash + 1);
    return !request.resolverId.empty();
}

std::optional<OstrdRequest> parseStart(Args options) {
    OstrdRequest request = requestFor(OstrdRequest::Command::START);
    bool identityGiven = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string& arg = options[i];
        if (auto identity = valueOf(arg, "--hy=")) {
            // A second --hy= is refused, so the identity cannot be overwritten.
            if (identityGiven || !takeIdentity(*identity, request)) return std::nullopt;
            identityGiven = true;
        } else if (arg == "--log" && i + 1 < options.size()) {
            request.logPath = options[++i];
        } else if (auto path = valueOf(arg, "--log=")) {
            request.logPath = *path;
        } else if (!isVerbosity(arg)) {
            return std::nullopt;
        }
    }
    if (!identityGiven) return std::nullopt;
    return request;
}

// Commands whose only option is the deactivation PIN.
std::optional<OstrdRequest> parseWithPin(OstrdRequest::Command command, Args options) {
    OstrdRequest request = requestFor(command);
    if (options.size() > 1) return std::nullopt;
    if (options.empty()) return request;
    // "--pin=" with nothing after it still counts as a given, empty PIN.
    request.pin = valueOf(options[0], "--pin=");
    if (!request.pin) return std::nullopt;
    return request;
}

}  // namespace

std::optional<OstrdRequest> parseOstrdRequest(const std::vector<std::string>& args) {
    using Command = OstrdRequest::Command;
    const Args all(args);
    if (all.empty()) return std::nullopt;
    if (all[0] == "start") return parseStart(all.subspan(1));
    if (all[0] == "stop") return parseWithPin(Command::STOP, all.subspan(1));
    if (all[0] != "service" || all.size() < 2) return std::nullopt;
    if (all[1] == "uninstall") return parseWithPin(Command::UNINSTALL, all.subspan(2));
    // Status takes no options, so "service status" followed by anything is refused.
    if (all[1] == "status" && all.size() == 2) return requestFor(Command::STATUS);
    return std::nullopt;
}

}  // namespace teralune::ostrelle::hostsim
