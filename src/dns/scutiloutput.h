#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle::utils {

// The value of "Power Status" in scutil's answer to `show State:/Network/Interface/<bsd>/AirPort`
// ("TRUE", "FALSE"); empty when the answer has none, as for "  No such key".
std::string airPortPowerStatus(const std::string& output);

// The keys in scutil's answer to `list` ("  subKey [0] = State:/Network/Interface/en0/IPv4").
std::vector<std::string> dynamicStoreKeys(const std::string& output);

}  // namespace teralune::ostrelle::utils
