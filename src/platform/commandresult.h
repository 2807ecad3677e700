#pragma once

#include <cstdint>
#include <string>

namespace teralune::ostrelle {

// What a shell command answered: its exit status and everything it wrote to standard output.
struct CommandResult {
    int32_t exitCode = 0;
    std::string output;
};

}  // namespace teralune::ostrelle
