#pragma once

#include <memory>
#include <string>

#include "core/dnsconfiguration.h"

namespace teralune::ostrelle {

// The program's only HTTP client: fetches a DNS configuration from the service API and probes
// the verification address. Trusts only the compiled-in root certificates.
class NetworkManager {
public:
    NetworkManager();

    // Registers the compiled-in roots once, before the first transfer; true when any registered.
    static bool initCertificates();

    // Posts the Resolver ID; throws NetworkErrorException, InvalidIdentifierException or
    // std::runtime_error instead of returning an empty pointer.
    std::shared_ptr<DnsConfiguration> getDnsConfiguration(const std::string& resolverId,
                                                          const std::string& protocol,
                                                          const std::string& clientName);

    // True when a GET of the verification address completes, whatever its status.
    bool verifyOstrelle() const;

private:
    class Impl;
    struct ImplDeleter {
        void operator()(Impl* impl) const;
    };
    std::unique_ptr<Impl, ImplDeleter> impl_;
};

}  // namespace teralune::ostrelle
