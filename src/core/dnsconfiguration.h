#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle {

// One DNS profile fetched from the service.
struct DnsConfiguration {
    std::wstring doh;
    std::vector<std::wstring> v4;
    std::vector<std::wstring> v6;
    std::string profile;  // Base64 of the .mobileconfig property list
    std::wstring resolverId;
};

}  // namespace teralune::ostrelle
