#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle::host {

// The OS version text, such as "Version 13.4 (Build 22F66)"; empty when it cannot be read.
std::string operatingSystemVersionString();

// The computer's name as the user sees it, such as "Anna's MacBook Pro".
std::string localizedComputerName();

// The executable path of every running process that can be looked at.
std::vector<std::string> processExecutablePaths();

}  // namespace teralune::ostrelle::host
