#pragma once

#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace teralune::ostrelle {

// What restore.json keeps: the network service a configuration used and the DNS servers it had
// just before.
struct SavedDnsSettings {
    std::string serviceName;
    std::vector<std::string> servers;
};

namespace utils {

// restore.json's object; "dnsServers" only when there are servers.
rapidjson::Document restoreJson(const SavedDnsSettings& settings);

// Nothing without a text "networkLocalizedName"; a "dnsServers" that is not an array reads as no
// servers, and entries that are not text are left out.
std::optional<SavedDnsSettings> savedDnsSettings(const rapidjson::Value& restoreJson);

}  // namespace utils
}  // namespace teralune::ostrelle
