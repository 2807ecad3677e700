#pragma once

#include <memory>
#include <string>

#include "core/dnsconfiguration.h"
#include "core/error.h"

namespace teralune::ostrelle {

// The contract through which the facade changes the computer's DNS and puts it back.
// Owners destroy the concrete manager, so the destructor is protected and not virtual.
class IDnsManager {
public:
    enum class DnsType : int { NATIVE = 0, MANAGED = 1 };
    enum class IpStack : int { IPV4 = 0, IPV6 = 1, AUTO = 2 };

    static std::string toString(DnsType type);
    static std::string toString(IpStack stack);

    // Points DNS at the service in the given mode; only NONE, MANAGED_ERROR and NATIVE_ERROR
    // come out. The current servers are saved before anything changes.
    virtual Error configureDns(const std::shared_ptr<DnsConfiguration>& config, IpStack ipStack,
                               DnsType mode, const std::wstring& clientName,
                               std::string& errorText) = 0;
    // Undoes both modes; true only when both undos succeeded. pinRequired is cleared, then set
    // when the daemon utility refuses to stop without its PIN.
    virtual bool restoreDnsSettings(std::string& errorText, bool afterFailure, bool& pinRequired,
                                    const std::wstring& pin) const = 0;
    // Remembers the input in the preferences; the restored values stay as they were.
    virtual bool storeUserInput(const std::wstring& resolverId,
                                const std::wstring& clientName) const = 0;
    virtual bool dnsConfigured() const = 0;
    virtual bool checkLastDnsConfiguration(const std::wstring&, const std::wstring&) const = 0;
    // The values read from the preferences at construction or at the last restore (UTF-8).
    virtual std::string restoredResolverId() const = 0;
    virtual std::string restoredClientName() const = 0;

protected:
    IDnsManager() = default;
    ~IDnsManager() = default;
};

}  // namespace teralune::ostrelle
