#pragma once

#include <filesystem>

#include "hostsim/machine/hostroot.h"

namespace teralune::ostrelle::testing {

// The build's bundle, and the stand-in tools beside it.
inline const std::filesystem::path BUNDLE_DIR = OSTRELLE_TEST_BUNDLE_DIR;

inline std::filesystem::path standIn(const char* tool) {
    return hostsim::standInDir(BUNDLE_DIR.parent_path()) / tool;
}

}  // namespace teralune::ostrelle::testing
