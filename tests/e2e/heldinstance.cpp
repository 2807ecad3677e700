/*
 * Keeps another running Ostrelle process alive for the single-instance check. It copies a blocking
 * program into an Ostrelle.app bundle under a fresh temporary folder and spawns it as the
 * requested account. It then waits until /proc shows that process running the copy. The destructor
 * kills and reaps it, then deletes the folder.
 */
#include "heldinstance.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "testuser.h"

extern char** environ;

namespace teralune::ostrelle::testing {
namespace {

// Blocks until killed, and takes the name of the application's executable.
const char* const BLOCKING_PROGRAM = "/usr/bin/sleep";
constexpr auto START_DEADLINE = std::chrono::seconds(10);

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "held-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "mkdtemp");
    // mkdtemp fills in the X characters in place, so pattern now names the created folder.
    return pattern;
}

std::vector<std::string> commandFor(Account account, const std::filesystem::path& executable) {
    const std::vector<std::string> hold = {executable.string(), "infinity"};
    // Same rule as E2eHost::run: a non-root process is already unprivileged.
    if (account == Account::ROOT || ::geteuid() != 0) return hold;
    const auto user = unprivilegedUser();
    if (!user) throw std::runtime_error("no unprivileged account");
    return commandAs(*user, hold);
}

pid_t spawn(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the first element must be a full path.
    const int error = ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn");
    return pid;
}

}  // namespace

HeldInstance::HeldInstance(Account account)
    : folder_(freshFolder()),
      executable_(folder_ / "Downloads" / "Ostrelle.app" / "Contents" / "MacOS" / "Ostrelle") {
    std::filesystem::create_directories(executable_.parent_path());
    // The copy puts the process's executable inside the bundle path the check looks for.
    std::filesystem::copy_file(BLOCKING_PROGRAM, executable_);
    // Readable by the unprivileged account, which runs it.
    std::filesystem::permissions(
        folder_, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
        std::filesystem::perm_options::add);
    pid_ = spawn(commandFor(account, executable_));
    awaitExecutable();
}

// Reaping after the kill leaves no zombie; errors are ignored so the destructor never throws.
HeldInstance::~HeldInstance() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void HeldInstance::awaitExecutable() const {
    const auto link = std::filesystem::path("/proc") / std::to_string(pid_) / "exe";
    const auto deadline = std::chrono::steady_clock::now() + START_DEADLINE;
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code unreadable;
        // On failure read_symlink gives an empty path, so the loop retries until exec has switched
        // to the bundle's executable or the deadline passes.
        if (std::filesystem::read_symlink(link, unreadable) == executable_) return;
        std::this_thread::yield();
    }
    throw std::runtime_error("the held instance did not start");
}

}  // namespace teralune::ostrelle::testing
