// The stand-in daemon utility: the commands the setup utility gives it, on the simulated machine.
#include <iostream>

#include "hostsim/ostrd/ostrdservice.h"

int main(int argc, char** argv) {
    using namespace teralune::ostrelle::hostsim;
    const auto request =
        parseOstrdRequest(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!request) {
        std::cerr << OSTRD_USAGE;
        return OstrdService::USAGE;
    }
    try {
        Machine machine;
        machine.ensure();
        return OstrdService(machine).run(*request);
    } catch (const MachineError& error) {
        std::cerr << "ostrd: " << error.what() << '\n';
        return OstrdService::FAILURE;
    }
}
