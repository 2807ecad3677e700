// The one entry point of both front ends: logging, the command line, the single-instance check,
// the daemon utility's installation, then the graphical application or one silent flow.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "cli/consoleline.h"
#include "cli/graphicalstart.h"
#include "cli/silentflow.h"
#include "core/facade/cppinterface.h"
#include "core/iapplication.h"
#include "core/logger.h"
#include "platform/host/environment.h"
#include "platform/mac_utils.h"
#include "platform/ostrdinstaller.h"

using namespace teralune::ostrelle;

namespace {

// The log path and its permissions are set before initForMac, and the first log lines come only
// after it.
void setUpLogging() {
    Logger::logFilePath_ = Mac_utils::getAbsoluteFilename(Logger::LOG_FILENAME);
    Mac_utils::givePermissionsToTheConsoleUser(Logger::logFilePath_);
    Logger::initForMac();
    Logger::log("main", "Logger was set up.");
    Logger::log("main", "Ostrelle version - " + IApplication::VERSION);
}

int runSilent(const cli::CommandLine& line) {
    // Silent flows refuse to run without root, and the facade is created only after this check
    // passes.
    if (!Mac_utils::isUnderRoot()) {
        cli::printLine(std::cout,
                       "Ostrelle was launched not under the root. Please launch CLI version of "
                       "the app only under root.");
        return 1;
    }
    const auto facade = CppInterface::init();
    return cli::runSilentFlow(line, *facade, &Mac_utils::supportsMobileConfig, std::cout);
}

int run(int argc, char** argv) {
    host::start();
    setUpLogging();

    const cli::ReadResult read =
        cli::readCommandLine(std::vector<std::string>(argv, argv + argc), std::cout);
    // A help request or a rejection ends here, before the single-instance check and the utility
    // copy.
    if (!read.commandLine) return read.exitStatus;
    const cli::CommandLine& line = *read.commandLine;

    // A running copy stops both modes: the silent one prints its own line, and the graphical one
    // goes through reportAnotherInstance.
    if (Mac_utils::checkAnotherOstrelleLaunched()) {
        if (line.silent) {
            cli::printLine(std::cout, "Another instance of console app is launched.");
            return 1;
        }
        return cli::reportAnotherInstance(argc, argv);
    }
    // The daemon utility is copied only after the command line passed and no other copy is
    // running, before either mode starts.
    copyOstrdUtilityToTheApplicationFolder();
    return line.silent ? runSilent(line) : cli::startGraphical(argc, argv, line.resolverId);
}

}  // namespace

int main(int argc, char** argv) {
    // Logger::shutdown follows every normal return from run, whichever mode ran.
    const int status = run(argc, argv);
    Logger::shutdown();
    return status;
}
