#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace teralune::ostrelle::host {

// The application bundle (Ostrelle.app) that holds the running executable.
std::filesystem::path mainBundleDir();

// CFBundleIdentifier of the bundle's Info.plist; empty when it cannot be read.
std::string bundleIdentifier();

// The bundle resource of that name and type (type may be empty), when it exists.
std::optional<std::filesystem::path> bundleResourcePath(const std::string& name,
                                                        const std::string& type);

// Makes the host layer use this bundle: for test programs, which are not inside one.
void setMainBundleDirForTesting(const std::filesystem::path& bundleDir);

}  // namespace teralune::ostrelle::host
