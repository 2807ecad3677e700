#pragma once

#include <string>

#include "platform/commandresult.h"

namespace teralune::ostrelle {

// Runs the command line through the shell and collects its standard output. The exit code is
// the command's exit status; 128 plus the signal number when the shell was killed; -1 when the
// shell could not be started.
CommandResult runThroughShell(const std::string& commandLine);

}  // namespace teralune::ostrelle
