#pragma once

#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// Sets a top-level member of the machine from command-line text. The member must be one of the
// default machine's; members held as strings take the text as it is, the others take it as JSON
// of the same type (an object or null where the default is null). Throws MachineError.
void setMachineValue(rapidjson::Document& machine, const std::string& name,
                     const std::string& text);

}  // namespace teralune::ostrelle::hostsim
