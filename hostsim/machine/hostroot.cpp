/*
 * Locates the simulated machine's folders. hostRoot resolves the root from the environment, and
 * homeFolder maps a user to a home inside it. createHomeFolders makes that home and its Library
 * folders, and handTo gives the newly made ones to the user when running as root.
 */
#include "hostsim/machine/hostroot.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace teralune::ostrelle::hostsim {
namespace {

void handTo(const std::vector<std::filesystem::path>& created, const std::string& user) {
    // Only root can chown to another user; for anyone else the folders stay with the creator.
    if (::geteuid() != 0) return;
    const passwd* account = ::getpwnam(user.c_str());
    if (account == nullptr) return;
    for (const auto& folder : created) {
        // Best effort: a folder we cannot hand over still serves root.
        [[maybe_unused]] const int ignored =
            ::chown(folder.c_str(), account->pw_uid, account->pw_gid);
    }
}

}  // namespace

std::filesystem::path hostRoot() {
    const char* value = std::getenv(HOST_ROOT_VARIABLE);
    const std::filesystem::path root =
        value != nullptr && *value != '\0' ? value : DEFAULT_HOST_ROOT;
    // A relative value is made absolute against the current directory and normalized, so
    // "./a/../b" becomes <cwd>/b.
    return std::filesystem::absolute(root).lexically_normal();
}

std::filesystem::path standInDir(const std::filesystem::path& buildDir) {
    return buildDir / HOSTSIM_STANDIN_SUBDIR;
}

std::filesystem::path homeFolder(const std::filesystem::path& root, const std::string& user) {
    return user == "root" ? root / "var" / "root" : root / "Users" / user;
}

void createHomeFolders(const std::filesystem::path& root, const std::string& user) {
    const auto home = homeFolder(root, user);
    const auto library = home / "Library";
    std::vector<std::filesystem::path> created;
    for (const auto& folder :
         {home, library, library / "Application Support", library / "Preferences"}) {
        std::error_code error;
        // create_directories reports true only for a folder it made, so folders that already
        // existed keep their owner. Errors are swallowed through the error_code.
        if (std::filesystem::create_directories(folder, error)) created.push_back(folder);
    }
    handTo(created, user);
}

}  // namespace teralune::ostrelle::hostsim
