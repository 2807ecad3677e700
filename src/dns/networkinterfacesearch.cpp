// The search for an interface that is up and has an address, and the connectivity question.
#include <algorithm>

#include "core/logger.h"
#include "dns/dnsmanager_mac_impl.h"
#include "dns/networksetupoutput.h"
#include "dns/scutiloutput.h"
#include "platform/host/networkinterfaces.h"
#include "platform/mac_utils.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

// Tag shared by the log lines of listNetworkInterfaces and findNetworkInterface.
const std::string FIND_TAG = "DnsManager_mac::Impl::findNetworkInterface";
const std::string WIFI_TYPE = "IEEE80211";

// The dynamic store key for an interface and protocol: "en0" and "IPv4" give
// "State:/Network/Interface/en0/IPv4". isAdapterUp uses it both in scutil's show query and to
// match the keys that list returns.
std::string interfaceStateKey(const std::string& bsdName, const std::string& protocol) {
    return "State:/Network/Interface/" + bsdName + "/" + protocol;
}

// The key when the dynamic store holds it, else empty: what the log shows for each protocol.
std::string foundKey(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end() ? key : "";
}

}  // namespace

// Only devices named in the service order are returned, so an interface with no network service
// never appears. The set drops their order, so the order of host::networkInterfaces() decides
// which interface is found.
std::set<std::string> DnsManager_mac::Impl::listNetworkInterfaces() const {
    const auto devices = utils::serviceOrderDevices(
        Mac_utils::execCmd("networksetup -listnetworkserviceorder", true).output);
    if (devices.empty()) Logger::log(FIND_TAG, "Interfaces were not found 2.");
    return {devices.begin(), devices.end()};
}

std::shared_ptr<DnsManager_mac::Impl::NetworkInterface> DnsManager_mac::Impl::findNetworkInterface(
    IpStack) const {
    const auto bsdNames = listNetworkInterfaces();
    Logger::log(FIND_TAG, "Interfaces detected: " + std::to_string(bsdNames.size()));
    if (bsdNames.empty()) {
        Logger::log(FIND_TAG, "Interfaces were not found 1.");
        return nullptr;
    }
    // The first host interface in the service order that is up and has an address is returned, and
    // later ones are never checked. Each candidate costs one scutil command and one address
    // lookup.
    for (const auto& interface : host::networkInterfaces()) {
        if (!bsdNames.contains(interface.bsdName)) continue;
        Logger::log(FIND_TAG, "Investigate interface: " + interface.bsdName);
        const bool wifi = interface.interfaceType == WIFI_TYPE;
        if (wifi) Logger::log(FIND_TAG, "It is Wi-Fi");
        if (!isAdapterUp(interface.bsdName, wifi)) {
            Logger::log(FIND_TAG, "Adapter not up!");
            continue;
        }
        if (!hasIpAddress(interface.bsdName)) {
            Logger::log(FIND_TAG, "Doesn't have ip address!");
            continue;
        }
        // Holds the display name and the BSD name; each call makes a new object.
        return std::make_shared<NetworkInterface>(
            NetworkInterface{interface.localizedDisplayName, interface.bsdName});
    }
    return nullptr;
}

// Wi-Fi counts as up only when its AirPort "Power Status" reads exactly "TRUE", so an empty answer
// ("No such key") counts as down. Other interfaces count as up when the dynamic store lists an
// IPv4 or an IPv6 state key for them.
bool DnsManager_mac::Impl::isAdapterUp(const std::string& bsdName, bool wifi) const {
    static const std::string TAG = "DnsManager_mac::Impl::isAdapterUp";
    if (wifi) {
        const std::string query = "show " + interfaceStateKey(bsdName, "AirPort");
        const auto power = utils::airPortPowerStatus(
            Mac_utils::execCmd("echo " + utils::shellQuote(query) + " | scutil", true).output);
        Logger::log(TAG, power);
        return power == "TRUE";
    }
    // The whole dynamic store is listed on each call and then searched for the two exact keys.
    const auto keys =
        utils::dynamicStoreKeys(Mac_utils::execCmd("echo list | scutil", true).output);
    const auto ipv4 = foundKey(keys, interfaceStateKey(bsdName, "IPv4"));
    const auto ipv6 = foundKey(keys, interfaceStateKey(bsdName, "IPv6"));
    Logger::log(TAG, "resultIpv4: " + ipv4 + " resultIpv6: " + ipv6);
    return !ipv4.empty() || !ipv6.empty();
}

bool DnsManager_mac::Impl::hasIpAddress(const std::string& bsdName) const {
    static const std::string TAG = "DnsManager_mac::Impl::hasIpAddress";
    // A null result means the lookup failed and counts as no address.
    const auto addresses = host::interfaceAddresses();
    if (!addresses) {
        Logger::log(TAG, "hasIpAddress failed: -1");
        return false;
    }
    const auto entry = std::find_if(addresses->begin(), addresses->end(), [&](const auto& address) {
        return address.interfaceName == bsdName;
    });
    if (entry == addresses->end()) return false;
    if (entry->family == host::InterfaceAddress::Family::IPV4 && entry->address == "0.0.0.0") {
        Logger::log(TAG, "Probably ipv6 is automatic.");
    }
    return true;
}

bool DnsManager_mac::Impl::connectivityExists(IpStack ipStack) const {
    switch (ipStack) {
        case IpStack::IPV4:
        case IpStack::IPV6:
            return findNetworkInterface(ipStack) != nullptr;
        case IpStack::AUTO:
            // AUTO needs both lookups to succeed, and each one runs the whole search.
            return findNetworkInterface(IpStack::IPV4) != nullptr &&
                   findNetworkInterface(IpStack::IPV6) != nullptr;
    }
    // Reached only for an IpStack value outside the cases above.
    return false;
}

}  // namespace teralune::ostrelle
