// Placeholder until the HTTPS transport lands: every transfer fails.
#include "service/networkmanager.h"

#include "core/exceptions.h"

namespace teralune::ostrelle {

class NetworkManager::Impl {};

NetworkManager::NetworkManager() : impl_(new Impl) {}
void NetworkManager::ImplDeleter::operator()(Impl* impl) const { delete impl; }
bool NetworkManager::initCertificates() { return false; }

std::shared_ptr<DnsConfiguration> NetworkManager::getDnsConfiguration(const std::string&,
                                                                      const std::string&,
                                                                      const std::string&) {
    throw NetworkErrorException("Network error. Request to the remote server failed.");
}

bool NetworkManager::verifyOstrelle() const { return false; }

}  // namespace teralune::ostrelle
