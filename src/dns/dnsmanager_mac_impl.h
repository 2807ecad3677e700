#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dns/dnsmanager_mac.h"
#include "dns/restorefile.h"

namespace teralune::ostrelle {

class DnsManager_mac::Impl {
public:
    // The interface a configuration uses: its localized name doubles as the network service name
    // for networksetup and in restore.json.
    struct NetworkInterface {
        std::string localizedName;
        std::string bsdName;
    };

    static inline const std::string PROFILE_FILENAME = "ostrelle.mobileconfig";
    static inline const std::string RESTORE_FILENAME = "restore.json";
    static inline const std::string LASTCONFIG_FILENAME = "lastconfig.json";
    static inline const std::string CLIENT_NAME_KEY = "clientName";
    static inline const std::string RESOLVER_ID_KEY = "resolverId";
    // A restore started by a failed re-application of the saved servers may fail the same way;
    // this many nested restores are allowed before it gives up.
    static constexpr int MAX_NESTED_RESTORES = 1;

    Impl();

    // Preferences and state files.
    void restoreResolverIdAndClientName();
    void storeDnsSettings(const std::string& serviceName) const;
    void writeConfigResultToFile(bool configured) const;
    bool checkWasConfgiuredByUtility() const;
    // The profile name of lastconfig.json; nothing when the file or the member is missing.
    std::optional<std::string> savedProfileName() const;

    // Interfaces and connectivity.
    std::set<std::string> listNetworkInterfaces() const;
    std::shared_ptr<NetworkInterface> findNetworkInterface(IpStack ipStack) const;
    bool isAdapterUp(const std::string& bsdName, bool wifi) const;
    bool hasIpAddress(const std::string& bsdName) const;
    bool connectivityExists(IpStack ipStack) const;

    // The manual DNS servers of a network service, in the system's order.
    std::vector<std::string> getSystemDnsServers(const std::string& serviceName) const;
    bool setDnsServers(const std::string& serviceName, const std::vector<std::string>& servers,
                       std::string& errorText);

    // Managed mode: the daemon utility.
    bool configureManaged(const DnsConfiguration& config, const std::wstring& clientName) const;
    bool restoreManagedDnsSettings(bool afterFailure, bool& pinRequired, const std::wstring& pin);

    // Native mode: the configuration profile.
    bool configureNative(const DnsConfiguration& config, std::string& errorText);
    bool restoreNativeDnsSettings();
    std::set<std::string> getInstalledProfiles() const;

    std::atomic<bool> cancel_{false};
    std::string profileDisplayName_ = "Ostrelle";
    std::string restoredResolverId_;
    std::string restoredClientName_;
    std::shared_ptr<NetworkManager> networkManager_;

private:
    std::optional<SavedDnsSettings> readSavedDnsSettings() const;
    bool reapplySavedDnsServers();
    void restoreAfterFailedServers();

    int nestedRestores_ = 0;
};

}  // namespace teralune::ostrelle
