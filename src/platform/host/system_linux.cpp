/*
 * Linux versions of the host system queries. The OS version and computer name come from
 * simulatedMachineText under the keys "osVersion" and "computerName", and the process list is
 * built by scanning /proc.
 */
#include "platform/host/system.h"

#include <algorithm>
#include <filesystem>

#include "platform/host/machinestate_linux.h"

namespace teralune::ostrelle::host {
namespace {

// In /proc only the all-digit names are processes; entries such as "self" or "cpuinfo" fail this
// test.
bool isProcessId(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), ::isdigit);
}

}  // namespace

std::string operatingSystemVersionString() {
    return simulatedMachineText("osVersion", "host::operatingSystemVersionString");
}

std::string localizedComputerName() {
    return simulatedMachineText("computerName", "host::localizedComputerName");
}

std::vector<std::string> processExecutablePaths() {
    std::vector<std::string> paths;
    std::error_code error;
    // When /proc cannot be opened, the error stops the loop at once and the list comes back empty.
    std::filesystem::directory_iterator entries("/proc", error);
    // Processes come and go while we look: a vanished or foreign one is skipped.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        if (!isProcessId(entries->path().filename())) continue;
        std::error_code unreadable;
        // The exe link inside the process folder points to the path of the running executable.
        const auto executable = std::filesystem::read_symlink(entries->path() / "exe", unreadable);
        if (!unreadable) paths.push_back(executable.string());
    }
    return paths;
}

}  // namespace teralune::ostrelle::host
