/*
 * Converts SavedDnsSettings to and from restore.json's rapidjson object. The key constants are
 * shared, so the writer and the reader agree on the names.
 */
#include "dns/restorefile.h"

namespace teralune::ostrelle::utils {
namespace {

const char* const SERVICE_KEY = "networkLocalizedName";
const char* const SERVERS_KEY = "dnsServers";

rapidjson::Value text(const std::string& value, rapidjson::Document::AllocatorType& allocator) {
    // The text is copied into the document's allocator with an explicit length. The value then
    // outlives the std::string, and embedded null characters are kept.
    return rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()),
                            allocator);
}

std::vector<std::string> textsOf(const rapidjson::Value& array) {
    std::vector<std::string> texts;
    // GetArray requires an array; the only caller passes a value after checking IsArray.
    for (const auto& entry : array.GetArray()) {
        if (entry.IsString()) texts.emplace_back(entry.GetString(), entry.GetStringLength());
    }
    return texts;
}

}  // namespace

rapidjson::Document restoreJson(const SavedDnsSettings& settings) {
    rapidjson::Document object(rapidjson::kObjectType);
    auto& allocator = object.GetAllocator();
    // StringRef does not copy the key, which is fine because the key constants have static
    // storage.
    object.AddMember(rapidjson::StringRef(SERVICE_KEY), text(settings.serviceName, allocator),
                     allocator);
    // An empty list leaves out "dnsServers", and savedDnsSettings reads that back as no servers,
    // so the round trip gives the same settings.
    if (settings.servers.empty()) return object;
    rapidjson::Value servers(rapidjson::kArrayType);
    for (const auto& server : settings.servers)
        servers.PushBack(text(server, allocator), allocator);
    object.AddMember(rapidjson::StringRef(SERVERS_KEY), servers, allocator);
    return object;
}

std::optional<SavedDnsSettings> savedDnsSettings(const rapidjson::Value& restoreJson) {
    const auto service = restoreJson.FindMember(SERVICE_KEY);
    if (service == restoreJson.MemberEnd() || !service->value.IsString()) return std::nullopt;
    SavedDnsSettings settings{{service->value.GetString(), service->value.GetStringLength()}, {}};
    const auto servers = restoreJson.FindMember(SERVERS_KEY);
    if (servers != restoreJson.MemberEnd() && servers->value.IsArray()) {
        settings.servers = textsOf(servers->value);
    }
    return settings;
}

}  // namespace teralune::ostrelle::utils
