/*
 * Reads and updates the members of lastconfig.json. Writes go through replaceMember, which drops
 * every member with the key before adding one, so a file holding duplicate names ends with exactly
 * one. Reads go through textMember, which accepts only string values.
 */
#include "dns/lastconfigfile.h"

namespace teralune::ostrelle::utils {
namespace {

const char* const CONFIGURED_KEY = "configured";
const char* const PROFILE_NAME_KEY = "profile_name";
const char* const YES = "yes";
const char* const NO = "no";

void replaceMember(rapidjson::Document& object, const char* key, const std::string& value) {
    // EraseMember returns true while a member with the key remains.
    while (object.EraseMember(key)) {
    }
    auto& allocator = object.GetAllocator();
    object.AddMember(
        rapidjson::Value(key, allocator),
        rapidjson::Value(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), allocator),
        allocator);
}

std::optional<std::string> textMember(const rapidjson::Value& object, const char* key) {
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString()) return std::nullopt;
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

}  // namespace

void recordConfigResult(rapidjson::Document& lastConfig, bool configured,
                        const std::string& profileName) {
    replaceMember(lastConfig, CONFIGURED_KEY, configured ? YES : NO);
    // A "no" keeps the earlier profile_name, which restoreNativeDnsSettings still needs to find
    // the profile to remove.
    if (configured) replaceMember(lastConfig, PROFILE_NAME_KEY, profileName);
}

bool configuredByUtility(const rapidjson::Value& lastConfig) {
    return textMember(lastConfig, CONFIGURED_KEY) == YES;
}

std::optional<std::string> recordedProfileName(const rapidjson::Value& lastConfig) {
    return textMember(lastConfig, PROFILE_NAME_KEY);
}

}  // namespace teralune::ostrelle::utils
