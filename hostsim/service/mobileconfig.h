#pragma once

#include <string>

#include "hostsim/service/resolvertable.h"

namespace teralune::ostrelle::hostsim {

// The DNS-over-HTTPS configuration profile of a resolver, as .mobileconfig property-list text.
// Its top-level PayloadIdentifier is "com.teralune.ostrelle.dns." followed by the resolver ID.
std::string mobileconfig(const Resolver& resolver);

// Standard Base64 without line breaks.
std::string base64(const std::string& bytes);

}  // namespace teralune::ostrelle::hostsim
