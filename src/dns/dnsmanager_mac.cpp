// Placeholder until the state files, interfaces and both modes land: nothing is changed and
// every configuration and restore fails.
#include "dns/dnsmanager_mac.h"

namespace teralune::ostrelle {

class DnsManager_mac::Impl {};

DnsManager_mac::DnsManager_mac() : impl_(new Impl) {}
void DnsManager_mac::ImplDeleter::operator()(Impl* impl) const {
    delete impl;
}

Error DnsManager_mac::configureDns(const std::shared_ptr<DnsConfiguration>&, IpStack, DnsType mode,
                                   const std::wstring&, std::string&) {
    return Error(mode == DnsType::NATIVE ? Error::NATIVE_ERROR : Error::MANAGED_ERROR);
}

bool DnsManager_mac::restoreDnsSettings(std::string&, bool, bool& pinRequired,
                                        const std::wstring&) const {
    pinRequired = false;
    return false;
}

bool DnsManager_mac::storeUserInput(const std::wstring&, const std::wstring&) const {
    return true;
}
bool DnsManager_mac::dnsConfigured() const {
    return false;
}
bool DnsManager_mac::checkLastDnsConfiguration(const std::wstring&, const std::wstring&) const {
    return false;
}
std::string DnsManager_mac::restoredResolverId() const {
    return {};
}
std::string DnsManager_mac::restoredClientName() const {
    return {};
}

void DnsManager_mac::setNetworkManager(std::shared_ptr<NetworkManager>) {}
void DnsManager_mac::writeConfigResultToFile(bool) const {}
void DnsManager_mac::cancelConfiguration() {}
bool DnsManager_mac::connectivityExists(IpStack) {
    return false;
}
bool DnsManager_mac::checkWasConfgiuredByUtility() const {
    return false;
}

}  // namespace teralune::ostrelle
