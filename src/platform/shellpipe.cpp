/*
 * Starts /bin/sh -c with posix_spawn, sending standard output to a pipe and standard error to an
 * anonymous memory file. The parent closes its write end, reads the pipe to its end, then waits
 * for the child, and only after that rewinds and reads the memory file. Descriptor and
 * DestroyActions close and release whatever was opened on every early return.
 */
#include "platform/shellpipe.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

extern char** environ;

namespace teralune::ostrelle {
namespace {

constexpr size_t CHUNK = 4096;

// Owns one file descriptor and closes it once, on close() or on destruction; -1 marks none.
// Copying is deleted, so a descriptor is never closed twice.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

struct DestroyActions {
    void operator()(posix_spawn_file_actions_t* actions) const {
        ::posix_spawn_file_actions_destroy(actions);
    }
};

int32_t exitCodeOf(int status) {
    // A shell killed by a signal gives 128 plus the signal number, e.g. 137 for SIGKILL (9).
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

int32_t waitFor(pid_t pid) {
    int status = 0;
    // waitpid is retried when a signal interrupts it; any other failure gives -1.
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return exitCodeOf(status);
}

// Everything readable from the descriptor, from its current offset.
std::string readAll(int fd) {
    std::string text;
    char buffer[CHUNK];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file. A read error also ends reading, keeping what was read so far.
        if (got <= 0) return text;
        text.append(buffer, static_cast<size_t>(got));
    }
}

}  // namespace

ShellRun runThroughShell(const std::string& commandLine) {
    // Standard error goes to an anonymous file: it cannot fill up and stall the command while
    // standard output is being read.
    int pipeFds[2];
    // O_CLOEXEC keeps the pipe ends out of the child, except where dup2 maps them onto its
    // standard descriptors.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {{-1, ""}, ""};
    Descriptor outRead(pipeFds[0]);
    Descriptor outWrite(pipeFds[1]);
    // The anonymous in-memory file is closed on exec like the pipe, except for its copy on
    // descriptor 2.
    Descriptor errFile(::memfd_create("stderr", MFD_CLOEXEC));
    if (errFile.get() < 0) return {{-1, ""}, ""};
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // From here on, the actions are destroyed on every return.
    const std::unique_ptr<posix_spawn_file_actions_t, DestroyActions> ownedActions(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, errFile.get(), STDERR_FILENO);
    // posix_spawn takes a non-const argument array, hence the cast below.
    const char* argv[] = {"/bin/sh", "-c", commandLine.c_str(), nullptr};
    pid_t pid = 0;
    // posix_spawn reports failure through its return value, not through errno.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
        return {{-1, ""}, ""};
    }
    // The parent's write end must be closed before reading: while it is open, the pipe never
    // reaches end of file and readAll would block.
    outWrite.close();
    ShellRun run;
    // Output is drained before waiting, so a child that fills the pipe is never stuck while the
    // parent waits for it.
    run.result.output = readAll(outRead.get());
    run.result.exitCode = waitFor(pid);
    ::lseek(errFile.get(), 0, SEEK_SET);
    run.errorOutput = readAll(errFile.get());
    return run;
}

}  // namespace teralune::ostrelle
