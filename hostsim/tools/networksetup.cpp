// networksetup: the network services of machine.json in service order, and their manual DNS
// servers. Messages and exit statuses are the real tool's where they are known; a bad address
// gets a message of our own in the shape of the unknown-service one (see MACHINE.md).
#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iostream>
#include <map>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/machinelists.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

// Goes to standard error with status 1 only for a missing or unknown option; wrong argument counts
// get the parameters message instead.
constexpr const char* USAGE =
    "Usage: networksetup -listnetworkserviceorder\n"
    "       networksetup -getdnsservers <networkservice>\n"
    "       networksetup -setdnsservers <networkservice> <dns1> [dns2] [...] | Empty\n";
constexpr int INVALID_PARAMETERS = 4;

// Writes to standard output, not error, and returns 4; an optional reason line comes first, e.g.
// "Wi-Fi is not a recognized network service." then the fixed error line.
int parametersNotValid(const std::string& reason = "") {
    std::cout << reason << "** Error: The parameters were not valid.\n";
    return INVALID_PARAMETERS;
}

int unknownService(const std::string& name) {
    return parametersNotValid(name + " is not a recognized network service.\n");
}

// The service of that name in the services array, const or not; null when there is none.
template <typename Services>
auto findService(Services& services, const std::string& name) -> decltype(services.Begin()) {
    // The first service with a matching name wins; returning nullptr works because a RapidJSON
    // array iterator is a plain pointer to its values.
    for (auto it = services.Begin(); it != services.End(); ++it) {
        if (stringMember(*it, "name") == name) return it;
    }
    return nullptr;
}

bool isAddress(const std::string& text) {
    unsigned char buffer[sizeof(in6_addr)];
    return ::inet_pton(AF_INET, text.c_str(), buffer) == 1 ||
           ::inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Compared in lower case, so Empty, empty and EMPTY all clear the list.
bool isEmptyWord(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "empty";
}

// A disabled service shows an asterisk where enabled ones show their place in the order.
int listNetworkServiceOrder(const Arguments&) {
    std::cout << "An asterisk (*) denotes that a network service is disabled.\n";
    // place counts disabled services too: with the first disabled, it shows (*) and the next
    // enabled one shows (2). A missing enabled member counts as enabled.
    int place = 0;
    const auto machine = readMachine();
    for (const auto& service : arrayMember(machine, "services").GetArray()) {
        ++place;
        const std::string mark = boolMember(service, "enabled", true) ? std::to_string(place) : "*";
        std::cout << "(" << mark << ") " << stringMember(service, "name") << "\n"
                  << "(Hardware Port: " << stringMember(service, "hardwarePort")
                  << ", Device: " << stringMember(service, "device") << ")\n\n";
    }
    return 0;
}

int getDnsServers(const Arguments& args) {
    const auto machine = readMachine();
    // args[1] exists because -getdnsservers must have exactly two words. A missing or mistyped dns
    // member reads as no servers, and non-string entries are skipped.
    const auto* service = findService(arrayMember(machine, "services"), args[1]);
    if (service == nullptr) return unknownService(args[1]);
    const auto& servers = arrayMember(*service, "dns");
    if (servers.Empty()) {
        std::cout << "There aren't any DNS Servers set on " << args[1] << ".\n";
        return 0;
    }
    for (const auto& server : servers.GetArray()) {
        if (server.IsString()) std::cout << server.GetString() << "\n";
    }
    return 0;
}

int setDnsServers(const Arguments& args) {
    // Every address is checked before the machine is touched, so one bad address changes nothing;
    // the word Empty clears only when it is the sole server.
    const Arguments servers(args.begin() + 2, args.end());
    const bool clear = servers.size() == 1 && isEmptyWord(servers[0]);
    for (const auto& server : servers) {
        if (!clear && !isAddress(server)) {
            return parametersNotValid(server + " is not a valid IP address.\n");
        }
    }
    bool found = false;
    // found is set inside the change because the service is looked up in the document
    // updateMachine passes in; for an unknown name the change returns without altering it.
    updateMachine([&](rapidjson::Document& machine) {
        auto* service = findService(arrayMember(machine, "services"), args[1]);
        if (service == nullptr) return;
        found = true;
        auto& allocator = machine.GetAllocator();
        rapidjson::Value list(rapidjson::kArrayType);
        for (const auto& server : clear ? Arguments{} : servers) {
            list.PushBack(stringValue(server, allocator), allocator);
        }
        // Removed first because AddMember does not replace an existing member and would leave two
        // dns entries.
        service->RemoveMember("dns");
        service->AddMember("dns", list, allocator);
    });
    return found ? 0 : unknownService(args[1]);
}

// Both bounds count the option itself, so -getdnsservers with a service name is two words.
struct Option {
    size_t leastArguments;
    size_t mostArguments;
    int (*run)(const Arguments& args);
};

// -setdnsservers needs a service and at least one server, with no upper bound.
const std::map<std::string, Option> OPTIONS = {
    {"-listnetworkserviceorder", {1, 1, &listNetworkServiceOrder}},
    {"-getdnsservers", {2, 2, &getDnsServers}},
    {"-setdnsservers", {3, SIZE_MAX, &setDnsServers}},
};

}  // namespace

int runNetworksetup(const Arguments& args) {
    const auto option = args.empty() ? OPTIONS.end() : OPTIONS.find(args[0]);
    if (option == OPTIONS.end()) {
        std::cerr << USAGE;
        return 1;
    }
    const auto& [least, most, run] = option->second;
    // An empty service name is refused here, before any option runs.
    if (args.size() < least || args.size() > most || (args.size() > 1 && args[1].empty())) {
        return parametersNotValid();
    }
    return run(args);
}

}  // namespace teralune::ostrelle::hostsim
