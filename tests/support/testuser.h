#pragma once

#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hostsim/tools/shellrun.h"

namespace teralune::ostrelle::testing {

// An account without privileges, for the cases that differ between root and other users.
struct TestUser {
    std::string name;
    uid_t uid;
    gid_t gid;
};

inline constexpr const char* TEST_USER_NAME = "ostrelle-test";
inline constexpr const char* NEEDS_ROOT =
    "needs root, to act as another user; CI runs the tests as root";

// The account, created when missing. Nothing when the tests do not run as root. Several test
// processes may try at once, and useradd fails while another holds the account files: so it is
// tried again until the account exists or a deadline passes.
inline std::optional<TestUser> unprivilegedUser() {
    if (::geteuid() != 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const passwd* account = ::getpwnam(TEST_USER_NAME)) {
            return TestUser{account->pw_name, account->pw_uid, account->pw_gid};
        }
        const auto added =
            hostsim::runCapturing({"/usr/sbin/useradd", "--system", "--no-create-home", "--shell",
                                   "/usr/sbin/nologin", TEST_USER_NAME});
        if (added.status == 127) break;  // no useradd on this system
    }
    return std::nullopt;
}

// The command line that runs the program as the user, with the caller's environment.
inline std::vector<std::string> commandAs(const TestUser& user,
                                          const std::vector<std::string>& argv) {
    std::vector<std::string> command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(user.uid),
                                        "--regid=" + std::to_string(user.gid), "--init-groups",
                                        "--"};
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

// Runs the program as the user, with this process's environment.
inline hostsim::RunOutcome runAs(const TestUser& user, std::vector<std::string> argv) {
    return hostsim::runCapturing(commandAs(user, argv));
}

// Hands a folder and everything in it to the user; false when any part stays behind.
inline bool handOver(const std::filesystem::path& folder, const TestUser& user) {
    bool handed = ::chown(folder.c_str(), user.uid, user.gid) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        handed = ::lchown(entry.path().c_str(), user.uid, user.gid) == 0 && handed;
    }
    return handed;
}

#define SKIP_UNLESS_ROOT() \
    if (::geteuid() != 0) GTEST_SKIP() << "Runs as root only: CI runs the tests as root"

}  // namespace teralune::ostrelle::testing
