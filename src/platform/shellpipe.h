#pragma once

#include <string>

#include "platform/commandresult.h"

namespace teralune::ostrelle {

// What a command line run through the shell gave: its result, and what it wrote to standard
// error, which goes to the log rather than to the program's own standard error.
struct ShellRun {
    CommandResult result;
    std::string errorOutput;
};

// Runs the command line with /bin/sh -c, standard input shared with this process, and collects
// standard output and standard error apart. The exit code is the command's exit status; 128 plus
// the signal number when the shell was killed; -1 when the shell could not be started.
ShellRun runThroughShell(const std::string& commandLine);

}  // namespace teralune::ostrelle
