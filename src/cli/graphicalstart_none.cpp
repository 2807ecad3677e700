// The graphical branch of a build without the graphical application.
#include <iostream>

#include "cli/consoleline.h"
#include "cli/graphicalstart.h"
#include "core/logger.h"

namespace teralune::ostrelle::cli {

// Whatever the arguments, refuses the graphical start with status 1, so only silent runs work in
// this build.
int startGraphical(int, char**, const std::string&) {
    printLine(std::cout,
              "The graphical application is not available in this build. Use --silent with "
              "--id or --restore.");
    return 1;
}

// Logs under the name the graphical check uses, then prints to standard output and returns 1.
int reportAnotherInstance(int, char**) {
    Logger::log("AppDelegate::checkAnotherOstrelleLaunched",
                "Another instance of control application is launched.");
    printLine(std::cout, "Another instance of Ostrelle application is launched");
    return 1;
}

}  // namespace teralune::ostrelle::cli
