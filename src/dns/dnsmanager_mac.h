#pragma once

#include <memory>
#include <string>

#include "core/idnsmanager.h"

namespace teralune::ostrelle {

class NetworkManager;

// The macOS DNS manager: managed mode through the daemon utility, native mode through a
// configuration profile, and the state files that let a later run restore what it changed.
class DnsManager_mac final : public IDnsManager {
public:
    // Reads the restored Resolver ID and client name from the preferences.
    DnsManager_mac();
    DnsManager_mac(const DnsManager_mac&) = delete;
    DnsManager_mac& operator=(const DnsManager_mac&) = delete;

    Error configureDns(const std::shared_ptr<DnsConfiguration>& config, IpStack ipStack,
                       DnsType mode, const std::wstring& clientName,
                       std::string& errorText) override;
    bool restoreDnsSettings(std::string& errorText, bool afterFailure, bool& pinRequired,
                            const std::wstring& pin) const override;
    bool storeUserInput(const std::wstring& resolverId,
                        const std::wstring& clientName) const override;
    // Always false on macOS; nothing relies on these two.
    bool dnsConfigured() const override;
    bool checkLastDnsConfiguration(const std::wstring&, const std::wstring&) const override;
    std::string restoredResolverId() const override;
    std::string restoredClientName() const override;

    // Native mode verifies through the facade's network manager; set once, before configuring.
    void setNetworkManager(std::shared_ptr<NetworkManager> networkManager);
    // Records in lastconfig.json whether DNS is now configured by the utility.
    void writeConfigResultToFile(bool configured) const;
    // Makes a native configuration that waits for the profile give up. Any thread may call it.
    void cancelConfiguration();
    // Whether a usable interface exists for the stack.
    bool connectivityExists(IpStack ipStack);
    // Whether lastconfig.json says the utility configured DNS.
    bool checkWasConfgiuredByUtility() const;

private:
    class Impl;
    struct ImplDeleter {
        void operator()(Impl* impl) const;
    };
    std::unique_ptr<Impl, ImplDeleter> impl_;
};

}  // namespace teralune::ostrelle
