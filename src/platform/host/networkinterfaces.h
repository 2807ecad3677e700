#pragma once

#include <optional>
#include <string>
#include <vector>

namespace teralune::ostrelle::host {

// One network interface of the system, with the values SystemConfiguration gives for it.
struct NetworkInterface {
    std::string bsdName;               // en0
    std::string interfaceType;         // "IEEE80211" for Wi-Fi, "Ethernet", ...
    std::string localizedDisplayName;  // Wi-Fi
};

// One entry of the interface address list (getifaddrs).
struct InterfaceAddress {
    enum class Family { LINK, IPV4, IPV6 };
    std::string interfaceName;
    Family family;
    std::string address;  // numeric text; empty for link-layer entries
};

// All network interfaces, in the order the system gives them.
std::vector<NetworkInterface> networkInterfaces();

// The address list; nothing when it cannot be read.
std::optional<std::vector<InterfaceAddress>> interfaceAddresses();

}  // namespace teralune::ostrelle::host
