#pragma once

#include <string>

namespace teralune::ostrelle::cli {

// Runs the graphical application, with the Resolver ID pre-filled when not empty, and returns
// its exit status.
int startGraphical(int argc, char** argv, const std::string& resolverId);

// Tells the user that another copy runs, as the graphical application would; returns 1.
int reportAnotherInstance(int argc, char** argv);

}  // namespace teralune::ostrelle::cli
