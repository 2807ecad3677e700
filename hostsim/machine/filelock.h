#pragma once

#include <filesystem>

namespace teralune::ostrelle::hostsim {

// An flock held on a lock file for the life of the object; the file is created when missing.
class FileLock {
public:
    enum class Mode { SHARED, EXCLUSIVE };

    // Blocks until the lock is granted. Throws std::system_error.
    FileLock(const std::filesystem::path& path, Mode mode);
    ~FileLock();

    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}  // namespace teralune::ostrelle::hostsim
