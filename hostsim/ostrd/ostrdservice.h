#pragma once

#include "hostsim/machine/machine.h"
#include "hostsim/ostrd/ostrdrequest.h"

namespace teralune::ostrelle::hostsim {

// The daemon utility's system service on the simulated machine. Its state is the `daemon` member
// of machine.json; while it runs for a Resolver ID the local service counts DNS as going through
// the service. A deactivation PIN in that member (set by tests, never by the utility) guards stop
// and uninstall.
class OstrdService {
public:
    static constexpr int OK = 0;
    static constexpr int NOT_RUNNING = 3;
    static constexpr int PIN_REQUIRED = 126;
    static constexpr int USAGE = 64;
    static constexpr int FAILURE = 1;

    explicit OstrdService(const Machine& machine) : machine_(machine) {}

    // Carries out the request and answers its exit code. Throws MachineError.
    int run(const OstrdRequest& request) const;

private:
    int start(const OstrdRequest& request) const;
    int stopOrUninstall(const OstrdRequest& request) const;
    int status() const;

    const Machine& machine_;
};

}  // namespace teralune::ostrelle::hostsim
