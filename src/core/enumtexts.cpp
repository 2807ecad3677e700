/*
 * Turns the DNS manager's enums and the front end's protocol enum into text for logs and for the
 * service request. A value outside an enum gives an empty string.
 */
#include "core/idnsmanager.h"
#include "core/iguicommandsobserver.h"

namespace teralune::ostrelle {

std::string IDnsManager::toString(DnsType type) {
    switch (type) {
        case DnsType::NATIVE: return "NATIVE";
        case DnsType::MANAGED: return "MANAGED";
    }
    // This is reached only for a value outside the enum, such as one cast from an int.
    return {};
}

std::string IDnsManager::toString(IpStack stack) {
    switch (stack) {
        case IpStack::IPV4: return "IPV4";
        case IpStack::IPV6: return "IPV6";
        case IpStack::AUTO: return "AUTO";
    }
    return {};
}

std::string IGuiCommandsObserver::toString(PreferredProtocol protocol) {
    switch (protocol) {
        case PreferredProtocol::SECURE: return "secure";
        case PreferredProtocol::LEGACY: return "legacy";
    }
    return {};
}

}  // namespace teralune::ostrelle
