/*
 * Keeps one host root's machine.json consistent between processes. Reads of the file take a shared
 * lock on machine.json.lock, and ensure, reset and update take an exclusive one. Only then do they
 * call readUnlocked or writeUnlocked, which rely on the caller holding that lock. translated turns
 * std::system_error from locking or the file system into MachineError, so callers catch a single
 * exception type.
 */
#include "hostsim/machine/machine.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <rapidjson/error/en.h>

#include "core/atomicfile.h"
#include "hostsim/machine/defaultmachine.h"
#include "hostsim/machine/filelock.h"
#include "hostsim/machine/jsonmembers.h"

namespace teralune::ostrelle::hostsim {

namespace {

// File-system failures reach callers as MachineError, with the path in the message.
template <typename Work>
auto translated(Work&& work) {
    try {
        // The return type follows the work, so read can return its document through this wrapper.
        return work();
    } catch (const std::system_error& error) {
        throw MachineError(error.what());
    }
}

}  // namespace

Machine::Machine(std::filesystem::path root) : root_(std::move(root)) {}

void Machine::ensure() const {
    // Fast path that skips the lock when the machine already exists.
    if (std::filesystem::exists(file())) return;
    translated([&] {
        // The root is created first because the lock file lives inside it.
        std::filesystem::create_directories(root_);
        FileLock lock(lockFile(), FileLock::Mode::EXCLUSIVE);
        if (std::filesystem::exists(file())) return;  // another process made it meanwhile
        install(defaultMachine(defaultConsoleUser()));
    });
}

void Machine::reset() const {
    translated([&] {
        std::filesystem::create_directories(root_);
        FileLock lock(lockFile(), FileLock::Mode::EXCLUSIVE);
        install(defaultMachine(defaultConsoleUser()));
    });
}

rapidjson::Document Machine::read() const {
    return translated([&] {
        // A shared lock lets several readers proceed together while keeping out a writer in the
        // middle of an update.
        FileLock lock(lockFile(), FileLock::Mode::SHARED);
        return readUnlocked();
    });
}

void Machine::update(const std::function<void(rapidjson::Document&)>& change) const {
    translated([&] {
        FileLock lock(lockFile(), FileLock::Mode::EXCLUSIVE);
        auto machine = readUnlocked();
        // If change throws, writeUnlocked is skipped and the file stays as it was.
        change(machine);
        writeUnlocked(machine);
    });
}

rapidjson::Document Machine::readUnlocked() const {
    std::ifstream in(file(), std::ios::binary);
    if (!in) throw MachineError("Cannot read " + file().string() + "; run hostsim init");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document machine;
    machine.Parse(text.str().c_str());
    if (machine.HasParseError()) {
        throw MachineError(file().string() + " is not valid JSON: " +
                           rapidjson::GetParseError_En(machine.GetParseError()) + " at offset " +
                           std::to_string(machine.GetErrorOffset()));
    }
    // Valid JSON that is not an object, such as an array, is rejected because callers look up
    // members by name.
    if (!machine.IsObject()) throw MachineError(file().string() + " is not a JSON object");
    return machine;
}

void Machine::writeUnlocked(const rapidjson::Document& machine) const {
    utils::writeFileAtomically(file(), toJson(machine));
}

void Machine::install(const rapidjson::Document& machine) const {
    writeUnlocked(machine);
    createHomeFolders(root_, "root");
    createHomeFolders(root_, stringMember(machine, "consoleUser"));
}

}  // namespace teralune::ostrelle::hostsim
