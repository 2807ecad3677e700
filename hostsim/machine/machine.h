#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>

#include <rapidjson/document.h>

#include "hostsim/machine/hostroot.h"

namespace teralune::ostrelle::hostsim {

// machine.json is missing, unreadable, not a JSON object, or cannot be written.
class MachineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The state file of one host root. Readers hold a shared lock and writers an exclusive one on
// machine.json.lock; writers replace the file atomically.
class Machine {
public:
    explicit Machine(std::filesystem::path root = hostRoot());

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path file() const { return root_ / "machine.json"; }

    // Makes a new host root a machine: the default machine.json and the home folders. A root
    // that already has a machine.json is left as it is.
    void ensure() const;
    // Puts the default machine in place of machine.json and creates the home folders.
    void reset() const;

    rapidjson::Document read() const;
    // Reads, changes and writes back under one exclusive lock, so no writer's change is lost.
    void update(const std::function<void(rapidjson::Document&)>& change) const;

private:
    std::filesystem::path lockFile() const { return root_ / "machine.json.lock"; }
    rapidjson::Document readUnlocked() const;
    void writeUnlocked(const rapidjson::Document& machine) const;
    void install(const rapidjson::Document& machine) const;

    std::filesystem::path root_;
};

}  // namespace teralune::ostrelle::hostsim
