/*
 * Reads and writes the JSON state files. readJsonObject loads the whole file and accepts only a
 * parsed object. writeJsonFile serializes the value with compactJson, passes it to
 * writeFileAtomically and turns a thrown system error into false.
 */
#include "dns/jsonfile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/atomicfile.h"
#include "core/logger.h"

namespace teralune::ostrelle::utils {
namespace {

std::string compactJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

}  // namespace

std::optional<rapidjson::Document> readJsonObject(const std::string& path, const std::string& tag) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened is not logged; only bad content is.
    if (!in) return std::nullopt;
    std::stringstream content;
    content << in.rdbuf();
    const std::string text = content.str();
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) {
        Logger::log(tag, path + " is not a JSON object; it is read as missing.");
        return std::nullopt;
    }
    return document;
}

bool writeJsonFile(const std::string& path, const rapidjson::Value& value, const std::string& tag) {
    try {
        writeFileAtomically(path, compactJson(value));
        return true;
    } catch (const std::system_error& error) {
        Logger::log(tag, error.what());
        return false;
    }
}

}  // namespace teralune::ostrelle::utils
