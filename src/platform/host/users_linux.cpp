/*
 * Linux versions of the user queries. The process user comes from the password database and the
 * console user from simulatedMachineText. The Library folders lie in the process user's home under
 * hostsim::hostRoot, and createHomeFolders runs before any path is handed out.
 */
#include "platform/host/users.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "hostsim/machine/hostroot.h"
#include "platform/host/environment.h"
#include "platform/host/machinestate_linux.h"

namespace teralune::ostrelle::host {

std::string processUserName() {
    // This is the effective user, so a process started through sudo reports "root".
    const uid_t uid = ::geteuid();
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // A uid with no passwd entry, such as 1001, comes back as the text "1001".
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
        return std::to_string(uid);  // an account without a name still needs one
    }
    return entry.pw_name;
}

std::string consoleUserName() {
    return simulatedMachineText("consoleUser", "host::consoleUserName");
}

std::filesystem::path userLibraryDir() {
    // start() runs before hostRoot is read.
    start();
    const auto root = hostsim::hostRoot();
    const auto user = processUserName();
    // The folders are created first, so callers can write under Library right away.
    hostsim::createHomeFolders(root, user);  // every Mac user has them
    return hostsim::homeFolder(root, user) / "Library";
}

std::filesystem::path userApplicationSupportDir() {
    return userLibraryDir() / "Application Support";
}

}  // namespace teralune::ostrelle::host
