/*
 * Pairs each tool name with its run function in one static table; the caller takes the first entry
 * whose name matches exactly, and the array size must equal the entry count.
 */
#include "hostsim/tools/standins.h"

#include <array>

namespace teralune::ostrelle::hostsim {

std::span<const StandIn> standIns() {
    static constexpr std::array<StandIn, 9> TABLE{{
        {"chown", &runChown},
        {"hdiutil", &runHdiutil},
        {"networksetup", &runNetworksetup},
        {"open", &runOpen},
        {"osascript", &runOsascript},
        {"profiles", &runProfiles},
        {"scutil", &runScutil},
        {"sudo", &runSudo},
        {"xattr", &runXattr},
    }};
    return TABLE;
}

}  // namespace teralune::ostrelle::hostsim
