#pragma once

#include <string>

namespace teralune::ostrelle::host {

// The AppleScript runner that elevated command lines start.
extern const std::string OSASCRIPT;

// Prepares the process for the platform's tools. Idempotent and called by every host function
// that needs it; the entry point calls it first, before any thread starts. On hostsim: fixes
// OSTRELLE_HOST_ROOT in the environment (the default folder when unset), puts the stand-in tools
// first in PATH, and makes a new host root a machine.
void start();

}  // namespace teralune::ostrelle::host
