// chown OWNER[:GROUP] FILE...: the simulated console user (anna, ...) usually has no account on
// this system, so a change to an owner unknown here succeeds without changing anything, as if
// the file were handed over. Known owners (and numeric ones) go to the system's chown.
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <iostream>

#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* SYSTEM_CHOWN = "/bin/chown";

// The owner part of the first operand; the options before it start with a dash.
std::string ownerOf(const Arguments& args) {
    const auto operand = std::find_if(args.begin(), args.end(),
                                      [](const std::string& arg) { return !arg.starts_with('-'); });
    if (operand == args.end()) return "";
    return operand->substr(0, operand->find(':'));
}

bool knownHere(const std::string& owner) {
    const bool numeric =
        std::all_of(owner.begin(), owner.end(), [](unsigned char c) { return std::isdigit(c); });
    return owner.empty() || numeric || ::getpwnam(owner.c_str()) != nullptr;
}

}  // namespace

int runChown(const Arguments& args) {
    if (!knownHere(ownerOf(args))) return 0;
    std::vector<char*> argv{const_cast<char*>(SYSTEM_CHOWN)};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(SYSTEM_CHOWN, argv.data());
    std::cerr << "chown: cannot run " << SYSTEM_CHOWN << "\n";
    return 1;
}

}  // namespace teralune::ostrelle::hostsim
