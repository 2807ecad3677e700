/*
 * Finds the application bundle from the executable's path under /proc, or from a folder set for
 * tests. Its Info.plist and Resources folder are then read from beneath Contents.
 */
#include "platform/host/bundle.h"

#include "platform/host/plistdictionary.h"

namespace teralune::ostrelle::host {
namespace {

std::optional<std::filesystem::path>& bundleForTesting() {
    // Stays unset unless setMainBundleDirForTesting is called, and once set it takes precedence
    // for the rest of the process.
    static std::optional<std::filesystem::path> bundleDir;
    return bundleDir;
}

std::filesystem::path contentsDir() {
    return mainBundleDir() / "Contents";
}

}  // namespace

std::filesystem::path mainBundleDir() {
    if (bundleForTesting()) return *bundleForTesting();
    std::error_code error;
    // On failure read_symlink leaves an empty path, and the parents of an empty path are empty
    // too.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Ostrelle.app/Contents/MacOS/Ostrelle: the bundle is two folders above the executable's.
    return executable.parent_path().parent_path().parent_path();
}

std::string bundleIdentifier() {
    const auto info = PlistDictionary::readFile(contentsDir() / "Info.plist");
    return info ? info->stringValue("CFBundleIdentifier").value_or("") : "";
}

std::optional<std::filesystem::path> bundleResourcePath(const std::string& name,
                                                        const std::string& type) {
    // "icon" with "png" becomes Resources/icon.png; with an empty type it becomes Resources/icon,
    // with no dot.
    const auto path = contentsDir() / "Resources" / (type.empty() ? name : name + "." + type);
    std::error_code error;
    // An error while checking counts as the file not existing.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    return path;
}

void setMainBundleDirForTesting(const std::filesystem::path& bundleDir) {
    bundleForTesting() = bundleDir;
}

}  // namespace teralune::ostrelle::host
