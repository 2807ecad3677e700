/*
 * Gives the public macOS DNS manager its bodies, most of which forward to the private Impl that
 * holds the state. Building the manager builds Impl, whose constructor reads the saved Resolver ID
 * and client name from the preferences. storeUserInput writes the same two keys, and the getters
 * return the values read at the last reload.
 */
#include "dns/dnsmanager_mac.h"

#include <utility>

#include "core/utils.h"
#include "dns/dnsmanager_mac_impl.h"
#include "platform/mac_utils.h"

namespace teralune::ostrelle {

DnsManager_mac::Impl::Impl() {
    restoreResolverIdAndClientName();
}

void DnsManager_mac::Impl::restoreResolverIdAndClientName() {
    restoredResolverId_ = Mac_utils::getDataFromPlist(RESOLVER_ID_KEY);
    restoredClientName_ = Mac_utils::getDataFromPlist(CLIENT_NAME_KEY);
}

DnsManager_mac::DnsManager_mac() : impl_(new Impl) {}

// Defined here, where Impl is a complete type, because the header only declares it.
void DnsManager_mac::ImplDeleter::operator()(Impl* impl) const {
    delete impl;
}

bool DnsManager_mac::storeUserInput(const std::wstring& resolverId,
                                    const std::wstring& clientName) const {
    // Text that wstrToStr rejects is stored as an empty value.
    Mac_utils::setDataToPlist(Impl::RESOLVER_ID_KEY, utils::wstrToStr(resolverId));
    Mac_utils::setDataToPlist(Impl::CLIENT_NAME_KEY, utils::wstrToStr(clientName));
    return true;
}

bool DnsManager_mac::dnsConfigured() const {
    return false;
}

bool DnsManager_mac::checkLastDnsConfiguration(const std::wstring&, const std::wstring&) const {
    return false;
}

std::string DnsManager_mac::restoredResolverId() const {
    return impl_->restoredResolverId_;
}

std::string DnsManager_mac::restoredClientName() const {
    return impl_->restoredClientName_;
}

void DnsManager_mac::setNetworkManager(std::shared_ptr<NetworkManager> networkManager) {
    impl_->networkManager_ = std::move(networkManager);
}

void DnsManager_mac::writeConfigResultToFile(bool configured) const {
    impl_->writeConfigResultToFile(configured);
}

void DnsManager_mac::cancelConfiguration() {
    // Only raises the flag; the profile wait in configureNative watches it.
    impl_->cancel_.store(true);
}

bool DnsManager_mac::connectivityExists(IpStack ipStack) {
    return impl_->connectivityExists(ipStack);
}

bool DnsManager_mac::checkWasConfgiuredByUtility() const {
    return impl_->checkWasConfgiuredByUtility();
}

}  // namespace teralune::ostrelle
