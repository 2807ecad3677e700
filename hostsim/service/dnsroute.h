#pragma once

#include <filesystem>
#include <set>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// True when the machine's DNS goes through the service: the user set it up by hand
// (userConfiguredDns), the daemon runs for a resolver the service knows, or a profile of such a
// resolver is installed.
bool dnsGoesThroughService(const rapidjson::Value& machine,
                           const std::set<std::string>& resolverIds);

// The same for a host root, reading machine.json under its shared lock. A machine without
// machine.json, or with one that cannot be read, does not use the service.
bool hostDnsGoesThroughService(const std::filesystem::path& hostRoot,
                               const std::set<std::string>& resolverIds);

}  // namespace teralune::ostrelle::hostsim
