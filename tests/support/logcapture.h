/*
 * Redirects the logger to a unique temporary file for the lifetime of one instance and reads that
 * file back. Construction sets the path and starts the logger; destruction shuts the logger down
 * before deleting the file. Logger state is global, so whichever instance was constructed last
 * decides where records go.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "core/logger.h"

namespace teralune::ostrelle::testing {

// Points the logger at a fresh file for one test and reads back what was written.
class LogCapture {
public:
    LogCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("ostrelle-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++) +
                 ".log")) {
        // The path is assigned before initForMac so the logger opens this file.
        Logger::logFilePath_ = path_.string();
        Logger::initForMac();
    }
    ~LogCapture() {
        Logger::shutdown();
        std::filesystem::remove(path_);
    }

    std::string text() const {
        std::ifstream in(path_);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    bool contains(const std::string& tagAndMessage) const {
        // The needle includes the "]: " that ends the stamp and the closing newline, so only a
        // whole tag-and-message record matches. For example, "new line" does not match a record
        // reading "renew line x".
        return text().find("]: " + tagAndMessage + "\n") != std::string::npos;
    }

    const std::filesystem::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

}  // namespace teralune::ostrelle::testing
