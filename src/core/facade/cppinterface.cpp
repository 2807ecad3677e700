/*
 * Implements the facade by calling the DNS and network managers it was given. getConfiguration
 * stores the fetched configuration in dnsConfig_, and configureDns later applies it, so the fetch
 * must come first. A successful configure is then verified up to ten times and either recorded or
 * rolled back. restoreDnsConfiguration does not use the fetched configuration.
 */
#include "core/facade/cppinterface.h"

#include <utility>

#include "core/iguicommandsobserver.h"
#include "core/logger.h"
#include "core/utils.h"

namespace teralune::ostrelle {

namespace {

const std::string CONFIGURE_TAG = "CppInterface::configureDns";
const std::string RESTORE_TAG = "CppInterface::restoreDnsConfiguration";

// The front ends' terms mapped to the DNS manager's; total, so any value the front ends send
// configures something.
IDnsManager::DnsType toDnsType(std::int32_t preferredProtocol) {
    // Every protocol value other than SECURE, including 0 or out-of-range values, becomes MANAGED.
    return preferredProtocol ==
                   static_cast<std::int32_t>(IGuiCommandsObserver::PreferredProtocol::SECURE)
               ? IDnsManager::DnsType::NATIVE
               : IDnsManager::DnsType::MANAGED;
}

IDnsManager::IpStack toDnsIpStack(std::int32_t ipStack) {
    switch (static_cast<IGuiCommandsObserver::IpStack>(ipStack)) {
        case IGuiCommandsObserver::IpStack::AUTO:
            return IDnsManager::IpStack::AUTO;
        case IGuiCommandsObserver::IpStack::ONLY_IPV4:
            return IDnsManager::IpStack::IPV4;
        // ONLY_IPV6 and any unknown value become IPV6.
        default:
            return IDnsManager::IpStack::IPV6;
    }
}

}  // namespace

CppInterface::CppInterface(std::shared_ptr<FacadeDnsManager> dnsManager,
                           std::shared_ptr<FacadeNetworkManager> networkManager)
    : dnsManager_(std::move(dnsManager)), networkManager_(std::move(networkManager)) {}

bool CppInterface::getConfiguration(const std::string& resolverId, const std::string& protocol,
                                    const std::string& clientName) {
    // A throwing fetch leaves dnsConfig_ unchanged. A null result does replace it, so the next
    // configureDns fails with GENERAL_FAILURE.
    dnsConfig_ = networkManager_->getDnsConfiguration(resolverId, protocol, clientName);
    return dnsConfig_ != nullptr;
}

Error CppInterface::configureDns(std::int32_t preferredProtocol, std::int32_t ipStack,
                                 std::wstring clientName, bool* pinRequired) {
    bool unwantedFlag = false;
    // Binding to a local flag lets the rest of the method write through one reference whether or
    // not a pointer was passed. The flag is cleared so that a success reports false.
    bool& pinFlag = pinRequired ? *pinRequired : unwantedFlag;
    pinFlag = false;

    const auto mode = toDnsType(preferredProtocol);
    const auto stack = toDnsIpStack(ipStack);
    Logger::log(CONFIGURE_TAG, "Starting... ipStack" + IDnsManager::toString(stack) +
                                   " preferredProtocol: " + IDnsManager::toString(mode));
    // Without a fetched configuration there is nothing to configure, and nothing to record.
    if (!utils::initialized(dnsConfig_.get(),
                            "CppInterface::configureDns No DNS configuration was fetched.")) {
        return Error(Error::GENERAL_FAILURE);
    }

    std::string errorText;
    const Error configured =
        dnsManager_->configureDns(dnsConfig_, stack, mode, clientName, errorText);
    // Manager failures are returned as they are, without verification or rollback.
    if (configured.code != Error::NONE) return configured;
    // A failed verification undoes the change and reports VERIFICATION_TEST_FAILED even if the
    // undo itself fails. pinFlag then tells the caller whether the undo needed the PIN.
    return verifyWithRetries() ? recordSuccess(clientName) : rollBack(pinFlag);
}

bool CppInterface::verifyWithRetries() const {
    // There is a pause after every failed check, including the last. A full failure therefore
    // costs 10 checks and 10 pauses of 300 ms, which is 3 s of waiting.
    for (int attempt = 0; attempt < VERIFICATION_ATTEMPTS; ++attempt) {
        if (networkManager_->verifyOstrelle()) return true;
        networkManager_->pause(VERIFICATION_PAUSE);
    }
    return false;
}

Error CppInterface::recordSuccess(const std::wstring& clientName) const {
    Logger::log(CONFIGURE_TAG, "Dns was successfully configured.");
    dnsManager_->writeConfigResultToFile(true);
    dnsManager_->storeUserInput(dnsConfig_->resolverId, clientName);
    return Error(Error::NONE);
}

Error CppInterface::rollBack(bool& pinRequired) const {
    std::string errorText;
    // afterFailure is true and the PIN is empty, so a PIN-protected undo can only report
    // pinRequired.
    dnsManager_->restoreDnsSettings(errorText, true, pinRequired, std::wstring());
    Logger::log(CONFIGURE_TAG, "REQUEST TEST FAILED");
    dnsManager_->writeConfigResultToFile(false);
    return Error(Error::VERIFICATION_TEST_FAILED);
}

bool CppInterface::restoreDnsConfiguration(bool* pinRequired, const std::wstring* pin) {
    Logger::log(RESTORE_TAG, "Starting...");
    bool unwantedFlag = false;
    std::string errorText;
    if (!dnsManager_->restoreDnsSettings(errorText, false,
                                         pinRequired ? *pinRequired : unwantedFlag,
                                         pin ? *pin : std::wstring())) {
        Logger::log(RESTORE_TAG, "Error. " + errorText);
        return false;
    }
    Logger::log(RESTORE_TAG, "Success.");
    // Writes the same not-configured result that rollBack writes.
    dnsManager_->writeConfigResultToFile(false);
    return true;
}

bool CppInterface::checkStatus() const {
    return networkManager_->verifyOstrelle();
}

bool CppInterface::checkWasConfiguredByUtility() const {
    return dnsManager_->checkWasConfgiuredByUtility();
}

void CppInterface::cancelMobileConfigInstallation() {
    dnsManager_->cancelConfiguration();
}

bool CppInterface::connectivityExists(std::int32_t ipStack) const {
    // Uses the same stack mapping as configureDns, so unknown values test IPv6.
    return dnsManager_->connectivityExists(toDnsIpStack(ipStack));
}

std::string CppInterface::restoredClientName() const {
    return dnsManager_->restoredClientName();
}

std::string CppInterface::restoredResolverId() const {
    return dnsManager_->restoredResolverId();
}

}  // namespace teralune::ostrelle
