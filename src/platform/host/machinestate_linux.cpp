/*
 * Reads the simulated machine's JSON state. Any MachineError becomes a log line under the caller's
 * tag and an empty result.
 */
#include "platform/host/machinestate_linux.h"

#include "core/logger.h"
#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "platform/host/environment.h"

namespace teralune::ostrelle::host {

std::optional<rapidjson::Document> simulatedMachine(const std::string& tag) {
    // start runs first, so the environment is prepared before the default Machine is built.
    start();
    try {
        return hostsim::Machine().read();
    } catch (const hostsim::MachineError& error) {
        Logger::log(tag, std::string("Cannot read the simulated machine: ") + error.what());
        return std::nullopt;
    }
}

std::string simulatedMachineText(const char* member, const std::string& tag) {
    const auto machine = simulatedMachine(tag);
    // An unreadable machine gives an empty string.
    return machine ? hostsim::stringMember(*machine, member) : "";
}

}  // namespace teralune::ostrelle::host
