/*
 * Reads and writes the preferences property list through PlistDictionary, and every call rereads
 * the file at getPlistPath. A write reads the file, changes one key and writes the whole
 * dictionary back, so keys of other types survive.
 */
#include "core/logger.h"
#include "platform/host/bundle.h"
#include "platform/mac_utils.h"

namespace teralune::ostrelle {

std::optional<host::PlistDictionary> Mac_utils::getPlistData() {
    return host::PlistDictionary::readFile(getPlistPath());
}

std::string Mac_utils::getDataFromPlist(const std::string& key) {
    const auto preferences = getPlistData();
    // A missing, unreadable or non-dictionary file, a missing key and a non-text value all give
    // "".
    if (!preferences) return "";
    return preferences->stringValue(key).value_or("");
}

void Mac_utils::setDataToPlist(const std::string& key, const std::string& value) {
    auto preferences = getPlistData();
    if (!preferences) return;
    preferences->setString(key, value);
    // The file is written back as XML, whatever format it had when read.
    preferences->writeFile(getPlistPath());
}

void Mac_utils::createPlistIfNotExist() {
    const std::string path = getPlistPath();
    if (fileExists(path)) return;
    const auto templateFile = host::bundleResourcePath("ostrelle", "plist");
    std::error_code error;
    // copy_file with an error_code returns false instead of throwing, and it never overwrites an
    // existing file.
    if (!templateFile || !std::filesystem::copy_file(*templateFile, path, error)) {
        Logger::log("Mac_utils::createPlistIfNotExist", "Was not able to copy plist file.");
    }
}

}  // namespace teralune::ostrelle
