#include "hostsim/machine/filelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace teralune::ostrelle::hostsim {

FileLock::FileLock(const std::filesystem::path& path, Mode mode) {
    // Read-only is enough for flock, so users who may not write the file can still lock it.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot open " + path.string());
    }
    const int operation = mode == Mode::SHARED ? LOCK_SH : LOCK_EX;
    int result;
    do {
        result = ::flock(fd_, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        ::close(fd_);
        throw std::system_error(error, std::generic_category(), "Cannot lock " + path.string());
    }
}

FileLock::~FileLock() {
    ::close(fd_);
}

}  // namespace teralune::ostrelle::hostsim
