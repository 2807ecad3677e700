// sudo [-u USER] COMMAND [ARG...]: runs the command as USER (root by default). The simulated
// users of a host root (anna, ...) do not exist on this system: for a user unknown here the
// command runs as the calling user. A known user other than the caller needs root, as sudo
// would need a password; without it the stand-in fails like `sudo -n`. The environment is kept,
// so the command works on the same host root.
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>

#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* USAGE = "usage: sudo [-u user] command [arg ...]\n";

struct Invocation {
    std::string user = "root";
    Arguments command;
};

std::optional<Invocation> parse(const Arguments& args) {
    Invocation invocation;
    size_t i = 0;
    for (; i < args.size() && args[i].starts_with('-'); ++i) {
        if (args[i] == "--") {
            ++i;
            break;
        }
        if (args[i] != "-u" || i + 1 == args.size()) return std::nullopt;
        invocation.user = args[++i];
    }
    invocation.command.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    if (invocation.command.empty()) return std::nullopt;
    return invocation;
}

// Becomes the user; false (with the reason on standard error) when that is not possible.
bool becomeUser(const passwd& account) {
    if (account.pw_uid == ::geteuid()) return true;
    if (::geteuid() != 0) {
        std::cerr << "sudo: a password is required\n";
        return false;
    }
    if (::initgroups(account.pw_name, account.pw_gid) != 0 || ::setgid(account.pw_gid) != 0 ||
        ::setuid(account.pw_uid) != 0) {
        std::cerr << "sudo: unable to change to runas uid: " << std::strerror(errno) << "\n";
        return false;
    }
    ::setenv("USER", account.pw_name, 1);
    ::setenv("LOGNAME", account.pw_name, 1);
    return true;
}

}  // namespace

int runSudo(const Arguments& args) {
    const auto invocation = parse(args);
    if (!invocation) {
        std::cerr << USAGE;
        return 1;
    }
    const passwd* account = ::getpwnam(invocation->user.c_str());
    if (account != nullptr && !becomeUser(*account)) return 1;
    std::vector<char*> argv;
    for (const auto& arg : invocation->command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    std::cerr << "sudo: " << invocation->command[0] << ": command not found\n";
    return 1;
}

}  // namespace teralune::ostrelle::hostsim
