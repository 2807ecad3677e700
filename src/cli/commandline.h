#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace teralune::ostrelle::cli {

// What the command line asks for, once its options passed every check.
struct CommandLine {
    bool silent = false;
    bool restore = false;
    // An IGuiCommandsObserver::PreferredProtocol value; 0 when --protocol is absent.
    int protocol = 0;
    std::string resolverId;
};

// The outcome of reading the arguments: either a command line to run, or an exit status after
// the usage text or an error line was printed.
struct ReadResult {
    std::optional<CommandLine> commandLine;
    int exitStatus = 0;
};

// Reads the arguments (the program path first) and prints the usage text or the reason for a
// rejection on out. Lists of arguments that the system adds for a document-based launch start
// the graphical application.
ReadResult readCommandLine(const std::vector<std::string>& args, std::ostream& out);

}  // namespace teralune::ostrelle::cli
