#pragma once

#include <string>

namespace teralune::ostrelle {

// The contract through which the facade changes the computer's DNS and puts it back.
// Owners destroy the concrete manager, so the destructor is protected and not virtual.
class IDnsManager {
public:
    enum class DnsType : int { NATIVE = 0, MANAGED = 1 };
    enum class IpStack : int { IPV4 = 0, IPV6 = 1, AUTO = 2 };

    static std::string toString(DnsType type);
    static std::string toString(IpStack stack);

protected:
    IDnsManager() = default;
    ~IDnsManager() = default;
};

}  // namespace teralune::ostrelle
