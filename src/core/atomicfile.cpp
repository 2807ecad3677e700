/*
 * Writes new content to a uniquely named sibling file, gives it the target's current permission
 * bits, syncs it and renames it over the target. TemporaryFile owns the descriptor and the path,
 * and it deletes the sibling if anything throws before the rename. write, setMode and renameTo
 * must run in that order.
 */
#include "core/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace teralune::ostrelle::utils {
namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path) {
    // errno is read here, so fail must be called right after the failing system call.
    throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// A temporary file that is removed unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target)
        : path_(target.string() + ".XXXXXX") {
        fd_ = ::mkstemp(path_.data());
        if (fd_ < 0) fail("Cannot create a temporary file for", target);
    }
    ~TemporaryFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!renamed_) ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    void write(std::string_view content) {
        while (!content.empty()) {
            const ssize_t written = ::write(fd_, content.data(), content.size());
            if (written < 0 && errno == EINTR) continue;
            if (written < 0) fail("Cannot write", path_);
            // After a short write only the remaining bytes are written on the next pass.
            content.remove_prefix(static_cast<size_t>(written));
        }
    }

    void setMode(mode_t mode) {
        if (::fchmod(fd_, mode) != 0) fail("Cannot set the mode of", path_);
    }

    void renameTo(const std::filesystem::path& target) {
        if (::fsync(fd_) != 0) fail("Cannot sync", path_);
        // fd_ is cleared before throwing so that the destructor does not close the descriptor a
        // second time.
        if (::close(fd_) != 0) {
            fd_ = -1;
            fail("Cannot close", path_);
        }
        fd_ = -1;
        if (::rename(path_.c_str(), target.c_str()) != 0) fail("Cannot replace", target);
        renamed_ = true;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool renamed_ = false;
};

mode_t modeFor(const std::filesystem::path& path) {
    struct stat existing {};
    // Only the permission, setuid, setgid and sticky bits are kept; a missing file gets 0644.
    if (::stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
    return 0644;
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    TemporaryFile file(path);
    file.write(content);
    file.setMode(modeFor(path));
    file.renameTo(path);
}

}  // namespace teralune::ostrelle::utils
