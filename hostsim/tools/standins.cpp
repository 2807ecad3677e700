#include "hostsim/tools/standins.h"

#include <array>

namespace teralune::ostrelle::hostsim {

std::span<const StandIn> standIns() {
    static constexpr std::array<StandIn, 3> TABLE{{
        {"osascript", &runOsascript},
        {"sudo", &runSudo},
        {"xattr", &runXattr},
    }};
    return TABLE;
}

}  // namespace teralune::ostrelle::hostsim
