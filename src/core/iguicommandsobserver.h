#pragma once

#include <string>

namespace teralune::ostrelle {

// The front ends' terms for the protocol and IP stack the user chose.
class IGuiCommandsObserver {
public:
    enum class PreferredProtocol : int { SECURE = 1, LEGACY = 2 };
    enum class IpStack : int { AUTO = 1, ONLY_IPV4 = 2, ONLY_IPV6 = 3 };

    // The text is also the value of the "protocol" form field sent to the service.
    static std::string toString(PreferredProtocol protocol);
};

}  // namespace teralune::ostrelle
