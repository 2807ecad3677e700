/*
 * Builds the dynamic-store keys from the machine's interfaces once, in the constructor, and
 * answers scutil's list and show from them. Each key is recorded twice: in the sorted set keys_,
 * which list walks with a regular expression, and as a member of the values_ document, which show
 * looks up and prints through scutilText. The printers recurse: scutilText picks the layout by
 * JSON type and hands dictionaries and arrays back to itself at two more blanks of indent. add
 * keeps only the first value given for a key, so the set and the document always hold the same
 * keys.
 */
#include "hostsim/tools/dynamicstore.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/machinelists.h"

namespace teralune::ostrelle::hostsim {
namespace {

// Names are copied and sorted first because RapidJSON keeps members in insertion order. With
// indent 0 and members b and a, the text is the opening line, then "  a : …", then "  b : …", then
// } at column 0.
std::string dictionaryText(const rapidjson::Value& value, size_t indent) {
    std::vector<std::string> names;
    for (const auto& member : value.GetObject()) names.emplace_back(member.name.GetString());
    std::sort(names.begin(), names.end());
    std::string text = "<dictionary> {\n";
    for (const auto& name : names) {
        text += std::string(indent + 2, ' ') + name + " : " +
                scutilText(value[name.c_str()], indent + 2);
    }
    return text + std::string(indent, ' ') + "}\n";
}

std::string arrayText(const rapidjson::Value& value, size_t indent) {
    std::string text = "<array> {\n";
    // Indexes count from 0, so an array of two addresses prints "  0 : …" and "  1 : …" under the
    // opening line.
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i) {
        text += std::string(indent + 2, ' ') + std::to_string(i) + " : " +
                scutilText(value[i], indent + 2);
    }
    return text + std::string(indent, ' ') + "}\n";
}

}  // namespace

// Null, and numbers that do not fit an int64 such as 1.5, print as an empty line.
std::string scutilText(const rapidjson::Value& value, size_t indent) {
    if (value.IsObject()) return dictionaryText(value, indent);
    if (value.IsArray()) return arrayText(value, indent);
    if (value.IsBool()) return value.GetBool() ? "TRUE\n" : "FALSE\n";
    if (value.IsString()) return std::string(value.GetString(), value.GetStringLength()) + "\n";
    if (value.IsInt64()) return std::to_string(value.GetInt64()) + "\n";
    return "\n";
}

DynamicStore::DynamicStore(const rapidjson::Value& machine) {
    values_.SetObject();
    // arrayMember yields an empty array when interfaces is missing or not an array, and non-object
    // entries are skipped, so a damaged machine gives fewer keys rather than an error.
    for (const auto& interface : arrayMember(machine, "interfaces").GetArray()) {
        if (interface.IsObject()) addInterface(interface);
    }
}

void DynamicStore::addInterface(const rapidjson::Value& interface) {
    auto& allocator = values_.GetAllocator();
    const std::string prefix = "State:/Network/Interface/" + stringMember(interface, "bsd") + "/";
    const bool up = boolMember(interface, "up");
    // Wraps one value in a one-member dictionary, the shape these keys show; the name is a string
    // literal, so StringRef refers to it without copying.
    const auto entry = [&](const char* name, rapidjson::Value value) {
        rapidjson::Value dictionary(rapidjson::kObjectType);
        dictionary.AddMember(rapidjson::StringRef(name), value, allocator);
        return dictionary;
    };
    add(prefix + "Link", entry("Active", rapidjson::Value(up)));
    if (stringMember(interface, "type") == "wifi") {
        add(prefix + "AirPort",
            entry("Power Status", rapidjson::Value(boolMember(interface, "airportPower"))));
    }
    // Addresses appear only while the interface is up and has some; the copy into the store's
    // allocator keeps them valid after the machine document is gone.
    for (const char* protocol : {"ipv4", "ipv6"}) {
        const auto& addresses = arrayMember(interface, protocol);
        if (!up || addresses.Empty()) continue;
        // For example, ipv4 on en0 gives the key State:/Network/Interface/en0/IPv4.
        const std::string key = protocol == std::string("ipv4") ? "IPv4" : "IPv6";
        add(prefix + key, entry("Addresses", rapidjson::Value(addresses, allocator)));
    }
}

void DynamicStore::add(const std::string& key, rapidjson::Value value) {
    auto& allocator = values_.GetAllocator();
    // A duplicate key, such as two interfaces with the same bsd name, keeps the first value;
    // returning before AddMember keeps values_ and keys_ in step.
    if (!keys_.insert(key).second) return;
    values_.AddMember(stringValue(key, allocator), value, allocator);
}

std::string DynamicStore::list(const std::string& pattern) const {
    std::string text;
    size_t index = 0;
    try {
        const std::regex filter(pattern.empty() ? ".*" : pattern, std::regex::extended);
        for (const auto& key : keys_) {
            if (!std::regex_match(key, filter)) continue;
            text += "  subKey [" + std::to_string(index++) + "] = " + key + "\n";
        }
    } catch (const std::regex_error&) {
        text.clear();
    }
    return text.empty() ? "  no keys.\n" : text;
}

std::string DynamicStore::show(const std::string& key) const {
    const auto found = values_.FindMember(key.c_str());
    return found == values_.MemberEnd() ? "  No such key\n" : scutilText(found->value);
}

}  // namespace teralune::ostrelle::hostsim
