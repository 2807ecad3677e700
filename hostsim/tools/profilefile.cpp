/*
 * Loads a profile file into a libplist tree that ProfileFile owns through a deleter calling
 * plist_free, and reads top-level strings from it. The constructor rejects unreadable files and
 * roots that are not dictionaries, so text and resolverId can rely on a dictionary root.
 */
#include "hostsim/tools/profilefile.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr std::string_view SERVICE_IDENTIFIER_PREFIX = "com.teralune.ostrelle.dns.";

}  // namespace

void ProfileFile::PlistFree::operator()(void* node) const {
    plist_free(node);
}

ProfileFile::ProfileFile(const std::string& path, const std::string& role) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    plist_t root = nullptr;
    // When the stream failed, parsing is skipped and root stays null, which the check below turns
    // into MachineError.
    if (in) plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    root_.reset(root);
    if (!root_ || plist_get_node_type(root_.get()) != PLIST_DICT) {
        throw MachineError("The " + role + " " + path + " is not a readable property list");
    }
}

std::string ProfileFile::text(const char* key) const {
    const plist_t item = plist_dict_get_item(root_.get(), key);
    if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return "";
    char* value = nullptr;
    plist_get_string_val(item, &value);
    // libplist hands back a malloc'd copy, which is released with free when this scope ends.
    const std::unique_ptr<char, decltype(&std::free)> owned(value, &std::free);
    return owned ? owned.get() : "";
}

std::string ProfileFile::resolverId() const {
    const std::string identifier = text("PayloadIdentifier");
    // Example: com.teralune.ostrelle.dns.abc123 gives abc123, and the prefix alone gives an empty
    // string, the same as a non-matching identifier.
    if (!identifier.starts_with(SERVICE_IDENTIFIER_PREFIX)) return "";
    return identifier.substr(SERVICE_IDENTIFIER_PREFIX.size());
}

}  // namespace teralune::ostrelle::hostsim
