/*
 * Polls the installed profile names until one that contains the display name passes verify. Rounds
 * are wait.period apart, and only the cancel flag ends the wait early.
 */
#include "dns/profilewait.h"

#include <thread>

namespace teralune::ostrelle::utils {
namespace {

bool matchingProfileVerifies(const std::string& displayName, const ProfileWait& wait) {
    for (const auto& name : wait.installedProfiles()) {
        // verify runs once for each matching name, in set order, until one passes. Names without
        // displayName never call it.
        if (name.find(displayName) != std::string::npos && wait.verify()) return true;
    }
    return false;
}

}  // namespace

bool waitForVerifiedProfile(const std::string& displayName, const ProfileWait& wait,
                            const std::atomic<bool>& cancel) {
    while (!matchingProfileVerifies(displayName, wait)) {
        if (cancel.load()) return false;
        std::this_thread::sleep_for(wait.period);
    }
    return true;
}

}  // namespace teralune::ostrelle::utils
