#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <string>

namespace teralune::ostrelle::utils {

// How the wait for an installed profile looks at the system.
struct ProfileWait {
    std::function<std::set<std::string>()> installedProfiles;
    // Whether DNS now goes through the service.
    std::function<bool()> verify;
    std::chrono::milliseconds period;
};

// Waits, with no time limit, until an installed profile whose name contains the display name
// verifies (true), or until the cancel flag is set (false). Each round verifies the matching
// profiles, then looks at the flag, then pauses for the period.
bool waitForVerifiedProfile(const std::string& displayName, const ProfileWait& wait,
                            const std::atomic<bool>& cancel);

}  // namespace teralune::ostrelle::utils
