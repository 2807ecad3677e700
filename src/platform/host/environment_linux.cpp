#include "platform/host/environment.h"

#include <cstdlib>

#include "core/logger.h"
#include "hostsim/machine/hostroot.h"
#include "hostsim/machine/machine.h"
#include "platform/host/bundle.h"

namespace teralune::ostrelle::host {
namespace {

// What PATH holds when the process got none.
constexpr const char* SYSTEM_PATH = "/usr/bin:/bin:/usr/sbin:/sbin";

void setVariable(const char* name, const std::string& value) {
    const char* current = std::getenv(name);
    // Only writes when the variable is absent or differs.
    if (current == nullptr || value != current) ::setenv(name, value.c_str(), 1);
}

// Found through PATH: the stand-in of the build's hostsim takes the place of /usr/bin/osascript.
void putStandInsFirst() {
    const std::string standIns = hostsim::standInDir(mainBundleDir().parent_path()).string();
    const char* current = std::getenv("PATH");
    const std::string path = current != nullptr ? current : SYSTEM_PATH;
    // Already first: repeated start calls don't stack the prefix. The ":" check keeps "/x/bin"
    // from matching "/x/bin2".
    if (path == standIns || path.starts_with(standIns + ":")) return;
    setVariable("PATH", standIns + ":" + path);
}

}  // namespace

const std::string OSASCRIPT = "osascript";

void start() {
    const auto root = hostsim::hostRoot();
    setVariable(hostsim::HOST_ROOT_VARIABLE, root.string());
    putStandInsFirst();
    try {
        // A failure is logged and start still returns normally.
        hostsim::Machine(root).ensure();
    } catch (const hostsim::MachineError& error) {
        Logger::log("host::start",
                    std::string("Cannot create the simulated machine: ") + error.what());
    }
}

}  // namespace teralune::ostrelle::host
