#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::host {

// The simulated machine's state, read under its lock. When it cannot be read, the reason is
// logged with the caller's tag and nothing is returned.
std::optional<rapidjson::Document> simulatedMachine(const std::string& tag);

// One text member of the simulated machine; empty when it is missing or cannot be read.
std::string simulatedMachineText(const char* member, const std::string& tag);

}  // namespace teralune::ostrelle::host
