/*
 * Wraps a libplist dictionary node in a unique_ptr whose Free deleter calls plist_free, so each
 * PlistDictionary owns its root and releases the whole tree with it. readFile loads a file's bytes
 * and parses them, and keeps the result only when its root is a dictionary. stringValue and
 * setString read and replace single keys. writeFile turns the tree into XML and hands the text to
 * utils::writeFileAtomically.
 */
#include "platform/host/plistdictionary.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include "core/atomicfile.h"

namespace teralune::ostrelle::host {

void PlistDictionary::Free::operator()(void* node) const {
    plist_free(node);
}

PlistDictionary::PlistDictionary() : root_(plist_new_dict()) {}

PlistDictionary::PlistDictionary(void* root) : root_(root) {}

std::optional<PlistDictionary> PlistDictionary::readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    // A missing or unreadable file fails the stream, and an empty file gives no bytes. The size
    // cap keeps the length within the uint32_t that plist_from_memory takes.
    if (!in || bytes.empty() || bytes.size() > std::numeric_limits<uint32_t>::max()) {
        return std::nullopt;
    }
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    // The root is wrapped before the type check, so a parsed root that is not a dictionary is
    // freed on the nullopt return.
    PlistDictionary dictionary(root);
    if (root == nullptr || plist_get_node_type(root) != PLIST_DICT) return std::nullopt;
    return dictionary;
}

std::optional<std::string> PlistDictionary::stringValue(const std::string& key) const {
    const plist_t item = plist_dict_get_item(root_.get(), key.c_str());
    if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return std::nullopt;
    char* value = nullptr;
    plist_get_string_val(item, &value);
    // The copy that libplist hands out is released with free. A null result yields an empty
    // string.
    const std::unique_ptr<char, decltype(&std::free)> owned(value, &std::free);
    return std::string(owned ? owned.get() : "");
}

void PlistDictionary::setString(const std::string& key, const std::string& value) {
    // libplist replaces any item already under the key, so setting a key twice leaves one entry.
    plist_dict_set_item(root_.get(), key.c_str(), plist_new_string(value.c_str()));
}

bool PlistDictionary::writeFile(const std::filesystem::path& path) const {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root_.get(), &xml, &length);
    // The XML buffer is released with plist_to_xml_free on every return. Having no buffer at all
    // counts as failure.
    const std::unique_ptr<char, decltype(&plist_to_xml_free)> owned(xml, &plist_to_xml_free);
    if (!owned) return false;
    try {
        utils::writeFileAtomically(path, std::string_view(owned.get(), length));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace teralune::ostrelle::host
