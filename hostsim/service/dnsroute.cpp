/*
 * Decides from the parsed machine.json whether the simulated machine's DNS passes through the
 * service. Three routes count: userConfiguredDns is set, a running daemon names a resolverId from
 * the table, or any installed profile does. hostDnsGoesThroughService reads the file through
 * Machine and turns an absent or unreadable file into false, so a caller such as the /ip handler
 * can simply test the result.
 */
#include "hostsim/service/dnsroute.h"

#include <iostream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::hostsim {

namespace {

bool knownResolver(const rapidjson::Value& object, const std::set<std::string>& resolverIds) {
    // An entry counts only when it is an object and its resolverId is one of the table's IDs.
    return object.IsObject() && resolverIds.count(stringMember(object, "resolverId")) > 0;
}

bool daemonServes(const rapidjson::Value& machine, const std::set<std::string>& resolverIds) {
    const auto daemon = machine.FindMember("daemon");
    return daemon != machine.MemberEnd() && daemon->value.IsObject() &&
           boolMember(daemon->value, "running") && knownResolver(daemon->value, resolverIds);
}

bool profileServes(const rapidjson::Value& machine, const std::set<std::string>& resolverIds) {
    const auto profiles = machine.FindMember("profiles");
    if (profiles == machine.MemberEnd() || !profiles->value.IsArray()) return false;
    for (const auto& profile : profiles->value.GetArray())
        if (knownResolver(profile, resolverIds)) return true;
    return false;
}

}  // namespace

bool dnsGoesThroughService(const rapidjson::Value& machine,
                           const std::set<std::string>& resolverIds) {
    return machine.IsObject() &&
           (boolMember(machine, "userConfiguredDns") || daemonServes(machine, resolverIds) ||
            profileServes(machine, resolverIds));
}

bool hostDnsGoesThroughService(const std::filesystem::path& hostRoot,
                               const std::set<std::string>& resolverIds) {
    const Machine machine(hostRoot);
    // Checked before reading so that a missing file is a quiet false and not a logged error.
    if (!std::filesystem::exists(machine.file())) return false;
    try {
        return dnsGoesThroughService(machine.read(), resolverIds);
    } catch (const MachineError& error) {
        std::cerr << "ostrelle-service: " << error.what() << '\n';
        // A read error is logged to standard error and the machine is treated as not using the
        // service.
        return false;
    }
}

}  // namespace teralune::ostrelle::hostsim
