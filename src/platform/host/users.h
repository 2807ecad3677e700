#pragma once

#include <filesystem>
#include <string>

namespace teralune::ostrelle::host {

// The user the process runs as ("root" when started through sudo).
std::string processUserName();

// The user logged in at the screen; empty when it cannot be told.
std::string consoleUserName();

// The process user's Library folder, and the Application Support folder in it.
std::filesystem::path userLibraryDir();
std::filesystem::path userApplicationSupportDir();

}  // namespace teralune::ostrelle::host
