#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "logcapture.h"
#include "platform/host/bundle.h"
#include "platform/mac_utils.h"
#include "temporaryhostroot.h"
#include "testpaths.h"

namespace teralune::ostrelle::testing {

// Each test gets a fresh simulated Mac, the build's bundle and its own log.
class PlatformTest : public ::testing::Test {
protected:
    PlatformTest() { host::setMainBundleDirForTesting(BUNDLE_DIR); }

    // The application-support folder, which the log sink would create at start-up.
    std::filesystem::path makeSupportFolder() const {
        const auto folder =
            std::filesystem::path(Mac_utils::getAbsoluteFilename("x")).parent_path();
        std::filesystem::create_directories(folder);
        return folder;
    }

    static std::string readFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    TemporaryHostRoot root_;
    LogCapture log_;
};

}  // namespace teralune::ostrelle::testing
