// configureDns and restoreDnsSettings: the two modes put together.
#include "core/logger.h"
#include "core/utils.h"
#include "dns/dnsmanager_mac_impl.h"

namespace teralune::ostrelle {
namespace {

const std::string CONFIGURE_TAG = "DnsManager_mac::configureDns";

// Failures report the error code of the requested mode.
Error::ErrorCode failureOf(IDnsManager::DnsType mode) {
    return mode == IDnsManager::DnsType::NATIVE ? Error::NATIVE_ERROR : Error::MANAGED_ERROR;
}

}  // namespace

Error DnsManager_mac::configureDns(const std::shared_ptr<DnsConfiguration>& config, IpStack ipStack,
                                   DnsType mode, const std::wstring& clientName,
                                   std::string& errorText) {
    // Checked before anything else, so a missing connection leaves restore.json untouched.
    if (!connectivityExists(ipStack)) {
        Logger::log(CONFIGURE_TAG,
                    "No connectivy that corresndonds to the given dns stack detected...");
        return Error(failureOf(mode));
    }
    // Cleared before each attempt, so a cancel left over from an earlier one does not end the new
    // profile wait at once.
    impl_->cancel_.store(false);
    if (!utils::initialized(config, "No DNS configuration was given.")) {
        return Error(failureOf(mode));
    }
    switch (mode) {
        case DnsType::NATIVE: {
            // Without an interface there is nothing to save, but the profile still works.
            if (const auto interface = impl_->findNetworkInterface(ipStack)) {
                // Writes restore.json with the service's current servers before configuring.
                impl_->storeDnsSettings(interface->localizedName);
            }
            Logger::log(CONFIGURE_TAG, "Configurint secure...");
            return Error(impl_->configureNative(*config, errorText) ? Error::NONE
                                                                    : Error::NATIVE_ERROR);
        }
        case DnsType::MANAGED: {
            const auto interface = impl_->findNetworkInterface(ipStack);
            if (!interface) {
                errorText = "No available network interface for the given configuration.";
                Logger::log(CONFIGURE_TAG, errorText);
                return Error(Error::MANAGED_ERROR);
            }
            // Managed mode always saves the current servers first, so a restore after a failure
            // can put them back.
            impl_->storeDnsSettings(interface->localizedName);
            Logger::log(CONFIGURE_TAG, "Configurint legacy...");
            return Error(impl_->configureManaged(*config, clientName) ? Error::NONE
                                                                      : Error::MANAGED_ERROR);
        }
    }
    // Reached only for a value outside both enumerators, since each case returns.
    errorText = "Uknown DnsType " + std::to_string(static_cast<int>(mode));
    Logger::log(CONFIGURE_TAG, errorText);
    return Error(Error::MANAGED_ERROR);
}

bool DnsManager_mac::restoreDnsSettings(std::string&, bool afterFailure, bool& pinRequired,
                                        const std::wstring& pin) const {
    // Both restores run, in this order, even when the managed one fails, because both results are
    // taken before they are combined. pinRequired comes from the managed one alone.
    const bool managed = impl_->restoreManagedDnsSettings(afterFailure, pinRequired, pin);
    const bool native = impl_->restoreNativeDnsSettings();
    return managed && native;
}

}  // namespace teralune::ostrelle
