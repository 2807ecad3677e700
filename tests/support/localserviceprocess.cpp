/*
 * Runs the service binary as a child process on a fresh temporary host root and waits until the
 * first line on its standard output starts with "ready ". The constructor repeats start() after a
 * 500 ms pause each time the child exits with the port-in-use status, until one 60-second deadline
 * shared by all attempts. Any other failure, or that status after the deadline, throws, and the
 * host root is removed first. start() gives the child a close-on-exec pipe as stdout, closes the
 * parent's write end and reads through awaitReadyLine. The destructor sends SIGTERM, reaps the
 * child and removes the host root.
 */
#include "localserviceprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace teralune::ostrelle::testing {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int PORT_IN_USE = 3;  // the service's exit status when the port is taken
constexpr auto START_DEADLINE = std::chrono::seconds(60);
constexpr auto RETRY_PAUSE = std::chrono::milliseconds(500);

// fail() reads errno itself, so it must be called straight after the failing system call, before
// anything else can change errno.
[[noreturn]] void fail(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::filesystem::path freshHostRoot() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ostrelle-service-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in the buffer in place, so the returned string is the
    // name of the directory that was created.
    if (::mkdtemp(pattern.data()) == nullptr) fail("mkdtemp");
    return pattern;
}

// Owns one file descriptor and closes it at scope exit. release() closes early and stores -1, so
// the destructor never closes the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { release(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

enum class Outcome { READY, EXITED, TIMED_OUT };

// Reads the child's standard output up to its first line.
Outcome awaitReadyLine(int fd, Clock::time_point deadline) {
    std::string seen;
    // Bytes accumulate until a newline arrives. Anything read past the first newline is kept but
    // never looked at.
    while (seen.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Outcome::TIMED_OUT;
        pollfd watch{fd, POLLIN, 0};
        // A poll timeout, interruption or error (a result of 0 or less) loops back, where the
        // deadline check then ends with TIMED_OUT. For example, with 40 ms left, poll waits at
        // most 40 ms.
        if (::poll(&watch, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[256];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // read returns 0 only once every write end is closed. That happens when the child exits or
        // closes stdout before writing a newline, provided the parent has already dropped its own
        // copy.
        if (got <= 0) return Outcome::EXITED;
        seen.append(buffer, static_cast<std::size_t>(got));
    }
    // rfind with position 0 is a prefix test on the buffered text. For example, "ready x\n" yields
    // READY and "error\n" yields EXITED.
    return seen.rfind("ready ", 0) == 0 ? Outcome::READY : Outcome::EXITED;
}

pid_t spawn(const std::vector<std::string>& args, int stdoutFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate installed as the child's fd 1 does not inherit O_CLOEXEC, so it survives exec,
    // while the original pipe descriptors are closed in the child.
    posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    std::vector<char*> argv;
    // The const_cast only fits the char* const[] signature that posix_spawn requires. argv[0]
    // doubles as the executable path, so no PATH search takes place.
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int error = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn");
    return pid;
}

int exitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child killed by a signal, such as after the SIGTERM sent on timeout, yields -1, which can
    // never equal PORT_IN_USE.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

LocalServiceProcess::LocalServiceProcess(const std::filesystem::path& certificate)
    : hostRoot_(freshHostRoot()) {
    try {
        // One deadline bounds both every wait for the ready line and the retry loop, so the total
        // start time stays near 60 s.
        const auto deadline = Clock::now() + START_DEADLINE;
        while (!start(certificate, deadline)) std::this_thread::sleep_for(RETRY_PAUSE);
    } catch (...) {
        // The host root is removed here because a destructor does not run when a constructor
        // throws.
        std::filesystem::remove_all(hostRoot_);
        throw;
    }
}

// The destructor runs only for a fully constructed object, so pid_ always refers to a child that
// printed its ready line.
LocalServiceProcess::~LocalServiceProcess() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    std::filesystem::remove_all(hostRoot_);
}

std::filesystem::path LocalServiceProcess::serviceCertificate() {
    return std::filesystem::path(OSTRELLE_LOCAL_PKI_DIR) / "service";
}

std::filesystem::path LocalServiceProcess::testCertificate(const std::string& name) {
    return std::filesystem::path(OSTRELLE_TEST_PKI_DIR) / name;
}

void LocalServiceProcess::write(const std::string& name, const std::string& text) const {
    std::ofstream(hostRoot_ / name, std::ios::binary | std::ios::trunc) << text;
}

bool LocalServiceProcess::start(const std::filesystem::path& certificate,
                                Clock::time_point deadline) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) fail("pipe2");
    Descriptor readEnd(ends[0]);
    Descriptor writeEnd(ends[1]);
    const pid_t pid = spawn({OSTRELLE_SERVICE_BIN, hostRoot_.string(), "--cert",
                             certificate.string() + ".pem", "--key", certificate.string() + ".key"},
                            writeEnd.get());
    // The parent must close its copy of the write end. Otherwise read() would never see
    // end-of-file after the child dies, and the wait would run until the deadline.
    writeEnd.release();
    const Outcome outcome = awaitReadyLine(readEnd.get(), deadline);
    if (outcome == Outcome::READY) {
        pid_ = pid;
        return true;
    }
    // On timeout the child is still running, so it is terminated first; the waitpid in exitStatus
    // would otherwise block.
    if (outcome == Outcome::TIMED_OUT) ::kill(pid, SIGTERM);
    const int status = exitStatus(pid);
    // Only the port-in-use status before the deadline returns false to request another attempt.
    // Every other case throws with the status in the message.
    if (status == PORT_IN_USE && Clock::now() < deadline) return false;
    throw std::runtime_error("ostrelle-service did not start (exit status " +
                             std::to_string(status) + ")");
}

}  // namespace teralune::ostrelle::testing
