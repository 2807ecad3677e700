#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/dnsconfiguration.h"
#include "core/error.h"
#include "core/facade/facadednsmanager.h"
#include "core/facade/facadenetworkmanager.h"

namespace teralune::ostrelle {

// The one object through which both front ends fetch, configure, verify and restore. Every
// method is synchronous and may block for long (transfers, administrator prompts, the profile
// installation); only cancelMobileConfigInstallation may run beside another call. Exceptions of
// the fetch reach the caller.
class CppInterface {
public:
    // Creates the DNS and network managers, introduces them and registers the trusted roots.
    static std::unique_ptr<CppInterface> init();

    // A facade over other managers; init gives the real ones.
    CppInterface(std::shared_ptr<FacadeDnsManager> dnsManager,
                 std::shared_ptr<FacadeNetworkManager> networkManager);

    // Fetches and keeps the configuration; a throwing fetch keeps the previous one.
    bool getConfiguration(const std::string& resolverId, const std::string& protocol,
                          const std::string& clientName);
    // preferredProtocol and ipStack carry IGuiCommandsObserver values; any value maps to a
    // mode and a stack. pinRequired, when given, tells whether a rollback needs the PIN.
    Error configureDns(std::int32_t preferredProtocol, std::int32_t ipStack,
                       std::wstring clientName, bool* pinRequired);
    // pinRequired, when given, tells whether a failure asks for the PIN; no pin is the empty one.
    bool restoreDnsConfiguration(bool* pinRequired, const std::wstring* pin);

    // One verification attempt, no retries.
    bool checkStatus() const;
    bool checkWasConfiguredByUtility() const;
    void cancelMobileConfigInstallation();
    bool connectivityExists(std::int32_t ipStack) const;
    std::string restoredClientName() const;
    std::string restoredResolverId() const;

private:
    static constexpr int VERIFICATION_ATTEMPTS = 10;
    static constexpr std::chrono::milliseconds VERIFICATION_PAUSE{300};

    bool verifyWithRetries() const;
    Error recordSuccess(const std::wstring& clientName) const;
    Error rollBack(bool& pinRequired) const;

    std::shared_ptr<FacadeDnsManager> dnsManager_;
    std::shared_ptr<FacadeNetworkManager> networkManager_;
    std::shared_ptr<DnsConfiguration> dnsConfig_;
};

}  // namespace teralune::ostrelle
