#pragma once

#include <optional>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::utils {

// The JSON object in the file. A file that is missing, unreadable or holds anything but a JSON
// object reads as nothing; the last case is logged with the tag.
std::optional<rapidjson::Document> readJsonObject(const std::string& path, const std::string& tag);

// The value written compactly to a temporary file beside the path, which then replaces the file,
// so that a crash or a full disk never leaves half a file. False, logged with the tag, when that
// fails; the old file is then untouched.
bool writeJsonFile(const std::string& path, const rapidjson::Value& value, const std::string& tag);

}  // namespace teralune::ostrelle::utils
