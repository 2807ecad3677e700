/*
 * Builds file locations for Mac_utils. Application-support files go in a folder named by the
 * bundle identifier, with root's home path swapped for the console user's. The preferences file
 * lies in the process user's Library/Preferences.
 */
#include "platform/host/bundle.h"
#include "platform/host/users.h"
#include "platform/mac_utils.h"

namespace teralune::ostrelle {
namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // Each search resumes after the inserted text, so a replacement that contains the searched
    // text is not scanned again: replacing "x" with "xx" in "x-x" gives "xx-xx".
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

std::string Mac_utils::getAbsoluteFilename(const std::string& fileName) {
    const auto folder = host::userApplicationSupportDir() / host::bundleIdentifier();
    // Root's home is var/root; the console user's folder takes its place.
    return replaceAll(folder.string() + "/" + fileName, "var/root",
                      "Users/" + host::consoleUserName());
}

std::string Mac_utils::getPlistPath() {
    // No console-user substitution is made here, so a process running as root gets root's own
    // Library.
    return (host::userLibraryDir() / "Preferences" / PLIST_FILENAME).string();
}

}  // namespace teralune::ostrelle
