#pragma once

#include <string>

#include "hostsim/service/resolvertable.h"

namespace teralune::ostrelle::hostsim {

struct Answer {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::string location;  // set for a redirect
};

// The service API's answers to POST /utility.
Answer resolverAnswer(const Resolver& resolver);
Answer unknownResolverAnswer(const std::string& id);
// The verification address's answer to GET /ip.
Answer ipAnswer(const std::string& clientAddress);

// What a knob makes of the normal answer. STALL and DROP act on the connection instead and
// leave it unchanged here.
Answer faulty(Knob knob, Answer normal);

}  // namespace teralune::ostrelle::hostsim
