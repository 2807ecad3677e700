/*
 * Declares the abstract DNS-manager interface the facade depends on, so the facade never names the
 * platform manager directly. Its configure, restore and stored-input signatures mirror
 * IDnsManager's. It adds the result file, cancel, connectivity and utility checks. An
 * implementation must keep IDnsManager's meanings, because the facade relies on its error codes,
 * pinRequired and restored values.
 */
#pragma once

#include <memory>
#include <string>

#include "core/dnsconfiguration.h"
#include "core/error.h"
#include "core/idnsmanager.h"

namespace teralune::ostrelle {

// The DNS manager operations the facade calls, contract and concrete ones alike. Production
// forwards them to DnsManager_mac; tests script them.
class FacadeDnsManager {
public:
    virtual ~FacadeDnsManager() = default;

    virtual Error configureDns(const std::shared_ptr<DnsConfiguration>& config,
                               IDnsManager::IpStack ipStack, IDnsManager::DnsType mode,
                               const std::wstring& clientName, std::string& errorText) = 0;
    virtual bool restoreDnsSettings(std::string& errorText, bool afterFailure, bool& pinRequired,
                                    const std::wstring& pin) const = 0;
    virtual bool storeUserInput(const std::wstring& resolverId,
                                const std::wstring& clientName) const = 0;
    virtual std::string restoredResolverId() const = 0;
    virtual std::string restoredClientName() const = 0;
    virtual void writeConfigResultToFile(bool configured) const = 0;
    virtual void cancelConfiguration() = 0;
    virtual bool connectivityExists(IDnsManager::IpStack ipStack) = 0;
    virtual bool checkWasConfgiuredByUtility() const = 0;
};

}  // namespace teralune::ostrelle
