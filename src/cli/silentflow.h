#pragma once

#include <functional>
#include <ostream>

#include "cli/commandline.h"

namespace teralune::ostrelle {
class CppInterface;
}

namespace teralune::ostrelle::cli {

// Runs one silent configure or restore through the facade and returns the exit status.
// supportsMobileConfig answers whether this OS takes a DNS configuration profile.
int runSilentFlow(const CommandLine& line, CppInterface& facade,
                  const std::function<bool()>& supportsMobileConfig, std::ostream& out);

}  // namespace teralune::ostrelle::cli
