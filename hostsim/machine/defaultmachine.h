#pragma once

#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// A Mac that is ready for both modes: one Wi-Fi service on en0, up with an address; a macOS
// version that supports configuration profiles; an administrator prompt that is accepted.
rapidjson::Document defaultMachine(const std::string& consoleUser);

// The user who creates the machine sits at its console, unless that is root: root never logs in
// at the console of a Mac, so the machine then gets the user anna.
std::string defaultConsoleUser();

}  // namespace teralune::ostrelle::hostsim
