#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::utils {

// Records the result in lastconfig.json's object, keeping every other member: "configured" is
// "yes" with the profile name, or "no" with the earlier profile name left in place.
void recordConfigResult(rapidjson::Document& lastConfig, bool configured,
                        const std::string& profileName);

// "configured" is exactly the text "yes".
bool configuredByUtility(const rapidjson::Value& lastConfig);

// The text of "profile_name"; nothing when it is missing or not text.
std::optional<std::string> recordedProfileName(const rapidjson::Value& lastConfig);

}  // namespace teralune::ostrelle::utils
