#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/dnsconfiguration.h"

namespace teralune::ostrelle {

// The network manager operations the facade calls, and the pause between verifications.
// Production forwards them to NetworkManager and sleeps; tests script them and record pauses.
class FacadeNetworkManager {
public:
    virtual ~FacadeNetworkManager() = default;

    virtual std::shared_ptr<DnsConfiguration> getDnsConfiguration(
        const std::string& resolverId, const std::string& protocol,
        const std::string& clientName) = 0;
    virtual bool verifyOstrelle() const = 0;
    virtual void pause(std::chrono::milliseconds duration) const = 0;
};

}  // namespace teralune::ostrelle
