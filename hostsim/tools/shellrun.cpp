/*
 * Spawns a program with posix_spawn, with standard input from /dev/null and standard output and
 * error sent into two pipes. It reads both pipes together until both close, then reaps the child
 * and maps its wait status. Fd owners close descriptors on every return path, and the parent drops
 * its write ends before draining, since end of file cannot arrive while they stay open. Failures
 * before the child starts give status 127 with the reason in err.
 */
#include "hostsim/tools/shellrun.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace teralune::ostrelle::hostsim {
namespace {

// Move-only owner of one descriptor; -1 means none, so reset closes a descriptor at most once.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

bool openPipe(Pipe& pipe) {
    int fds[2];
    // O_CLOEXEC keeps these ends out of the child; the dup2 actions still give it stdout and
    // stderr, because the duplicated descriptor does not carry the flag.
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    pipe.read = Fd(fds[0]);
    pipe.write = Fd(fds[1]);
    return true;
}

class SpawnActions {
public:
    SpawnActions() { ::posix_spawn_file_actions_init(&actions_); }
    ~SpawnActions() { ::posix_spawn_file_actions_destroy(&actions_); }
    SpawnActions(const SpawnActions&) = delete;
    SpawnActions& operator=(const SpawnActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

// Reads both pipes until each reaches end of file, so neither child stream can fill up and stall.
void drain(Pipe& out, Pipe& err, RunOutcome& outcome) {
    std::array<pollfd, 2> fds{{{out.read.get(), POLLIN, 0}, {err.read.get(), POLLIN, 0}}};
    std::array<std::string*, 2> targets{&outcome.out, &outcome.err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        for (size_t i = 0; i < fds.size(); ++i) {
            // A finished stream's slot holds -1, which poll ignores, so it is also skipped here.
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got > 0) {
                targets[i]->append(buffer, static_cast<size_t>(got));
                continue;
            }
            // Zero bytes means end of file; a read error other than EINTR also retires the slot,
            // so the loop still ends.
            fds[i].fd = -1;
            --open;
        }
    }
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return 127;
    }
    // Example: a child killed by SIGKILL (9) gives 137; a waitpid failure gives 127, the same
    // status as a program that could not start.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

RunOutcome failure(const std::string& what, int error) {
    return {127, "", what + ": " + std::strerror(error) + "\n"};
}

}  // namespace

RunOutcome runCapturing(const std::vector<std::string>& argv) {
    if (argv.empty()) return failure("runCapturing", EINVAL);
    Pipe out;
    Pipe err;
    if (!openPipe(out) || !openPipe(err)) return failure("pipe", errno);
    SpawnActions actions;
    ::posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(actions.get(), out.write.get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(actions.get(), err.write.get(), STDERR_FILENO);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn uses argv[0] as a path without searching PATH, and it reports failure through
    // its return value rather than errno.
    const int spawned = ::posix_spawn(&pid, args[0], actions.get(), nullptr, args.data(), environ);
    if (spawned != 0) return failure(argv[0], spawned);
    out.write.reset();
    err.write.reset();
    RunOutcome outcome;
    drain(out, err, outcome);
    outcome.status = waitFor(pid);
    return outcome;
}

RunOutcome runShellCapturing(const std::string& command) {
    return runCapturing({"/bin/sh", "-c", command});
}

}  // namespace teralune::ostrelle::hostsim
