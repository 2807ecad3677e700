/*
 * Builds the host's interface and address lists from the simulated machine's "interfaces" array
 * rather than from the system. forEachInterface reads the machine once per call and passes each
 * object entry to a visitor. networkInterfaces turns each entry into a name, a SystemConfiguration
 * type and a display name, while interfaceAddresses flattens each into an optional link entry and
 * its IPv4 and IPv6 addresses. A missing or non-array "interfaces" gives empty lists; an
 * unreadable machine gives an empty interface list but no address list.
 */
#include "platform/host/networkinterfaces.h"

#include <functional>
#include <map>

#include "hostsim/machine/jsonmembers.h"
#include "platform/host/machinestate_linux.h"

namespace teralune::ostrelle::host {
namespace {

// machine.json's interface types and the SystemConfiguration type of each.
const std::map<std::string, std::string> INTERFACE_TYPES = {
    {"wifi", "IEEE80211"}, {"ethernet", "Ethernet"}, {"bluetooth", "Bluetooth"},
    {"bridge", "Bridge"},  {"firewire", "FireWire"}, {"vpn", "VPN"},
    {"ppp", "PPP"},        {"loopback", "Loopback"},
};

// Unknown types pass through unchanged: "wifi" gives "IEEE80211", while "token" stays "token".
std::string interfaceType(const std::string& simulated) {
    const auto known = INTERFACE_TYPES.find(simulated);
    return known == INTERFACE_TYPES.end() ? simulated : known->second;
}

// Calls back for every interface of the simulated machine; false when it cannot be read.
bool forEachInterface(const std::string& tag,
                      const std::function<void(const rapidjson::Value&)>& visit) {
    const auto machine = simulatedMachine(tag);
    if (!machine) return false;
    const auto interfaces = machine->FindMember("interfaces");
    // Counts as read: no interfaces are visited, and the lists come back empty.
    if (interfaces == machine->MemberEnd() || !interfaces->value.IsArray()) return true;
    for (const auto& interface : interfaces->value.GetArray()) {
        // Entries that are not objects are skipped.
        if (interface.IsObject()) visit(interface);
    }
    return true;
}

void addAddresses(std::vector<InterfaceAddress>& list, const rapidjson::Value& interface,
                  const char* member, InterfaceAddress::Family family) {
    const auto addresses = interface.FindMember(member);
    if (addresses == interface.MemberEnd() || !addresses->value.IsArray()) return;
    for (const auto& address : addresses->value.GetArray()) {
        // Entries that are not strings are skipped, and each address carries its interface's "bsd"
        // name.
        if (!address.IsString()) continue;
        list.push_back({hostsim::stringMember(interface, "bsd"), family, address.GetString()});
    }
}

}  // namespace

std::vector<NetworkInterface> networkInterfaces() {
    std::vector<NetworkInterface> list;
    forEachInterface("host::networkInterfaces", [&](const rapidjson::Value& interface) {
        const auto bsd = hostsim::stringMember(interface, "bsd");
        list.push_back({bsd, interfaceType(hostsim::stringMember(interface, "type")),
                        hostsim::stringMember(interface, "displayName", bsd)});
    });
    // An unreadable machine also ends here with an empty list, just like a machine with no
    // interfaces.
    return list;
}

// As getifaddrs on a Mac: an interface's link-layer entry comes before its addresses.
std::optional<std::vector<InterfaceAddress>> interfaceAddresses() {
    std::vector<InterfaceAddress> list;
    const bool read = forEachInterface("host::interfaceAddresses", [&](const auto& interface) {
        if (hostsim::boolMember(interface, "linkLayer")) {
            list.push_back(
                {hostsim::stringMember(interface, "bsd"), InterfaceAddress::Family::LINK, ""});
        }
        // For each interface, all IPv4 entries come before its IPv6 entries.
        addAddresses(list, interface, "ipv4", InterfaceAddress::Family::IPV4);
        addAddresses(list, interface, "ipv6", InterfaceAddress::Family::IPV6);
    });
    // Only a machine that could not be read gives nothing; an empty list means it was read.
    if (!read) return std::nullopt;
    return list;
}

}  // namespace teralune::ostrelle::host
