/*
 * Creates a unique temporary directory, exports it through the host-root environment variable, and
 * has a Machine built on it ensure its state exists. machine() constructs a new Machine on the
 * stored path at each call, so setText edits the state through Machine::update. The destructor
 * removes the whole tree and ignores any errors.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::testing {

// A fresh simulated Mac for one test, selected through OSTRELLE_HOST_ROOT and removed afterwards.
class TemporaryHostRoot {
public:
    TemporaryHostRoot() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hostroot-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        ::setenv(hostsim::HOST_ROOT_VARIABLE, path_.c_str(), 1);
        // setenv overwrites any earlier value, so the most recently constructed instance is the
        // one the variable selects when ensure() runs.
        machine().ensure();
    }
    ~TemporaryHostRoot() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryHostRoot(const TemporaryHostRoot&) = delete;
    TemporaryHostRoot& operator=(const TemporaryHostRoot&) = delete;

    const std::filesystem::path& path() const { return path_; }
    hostsim::Machine machine() const { return hostsim::Machine(path_); }

    void setText(const std::string& member, const std::string& value) const {
        machine().update(
            [&](rapidjson::Document& state) { hostsim::setStringMember(state, member, value); });
    }

private:
    std::filesystem::path path_;
};

}  // namespace teralune::ostrelle::testing
