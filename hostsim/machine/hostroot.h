#pragma once

#include <filesystem>
#include <string>

namespace teralune::ostrelle::hostsim {

// The environment variable that names the host root, the folder that is the simulated machine.
inline constexpr const char* HOST_ROOT_VARIABLE = "OSTRELLE_HOST_ROOT";
// The host root when the variable is unset or empty; created on first use.
inline constexpr const char* DEFAULT_HOST_ROOT = "/var/tmp/ostrelle-hostsim";

// The host root as an absolute path, so that programs started elsewhere find the same machine.
std::filesystem::path hostRoot();

// The folder of the stand-in tools in a build folder (the one that holds Ostrelle.app and bin/).
std::filesystem::path standInDir(const std::filesystem::path& buildDir);

// The simulated home of a user: Users/<user>, and var/root for root, as on a Mac.
std::filesystem::path homeFolder(const std::filesystem::path& root, const std::string& user);

// Creates the Library folders every Mac user has (Application Support, Preferences). When the
// user exists on this system and we run as root, the new folders are handed to that user.
void createHomeFolders(const std::filesystem::path& root, const std::string& user);

}  // namespace teralune::ostrelle::hostsim
