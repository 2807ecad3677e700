#pragma once

#include <set>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// The part of the system's dynamic store that the machine's interfaces make, as scutil shows it:
// for every interface State:/Network/Interface/<bsd>/Link, for Wi-Fi .../AirPort with its power,
// and while the interface is up .../IPv4 and .../IPv6 for the addresses it has.
class DynamicStore {
public:
    explicit DynamicStore(const rapidjson::Value& machine);

    // The answer of `list`, with an optional extended regular expression that whole keys match.
    std::string list(const std::string& pattern) const;
    // The answer of `show KEY`.
    std::string show(const std::string& key) const;

private:
    void addInterface(const rapidjson::Value& interface);
    void add(const std::string& key, rapidjson::Value value);

    rapidjson::Document values_;
    std::set<std::string> keys_;  // sorted, as scutil lists them
};

// A value in scutil's layout: dictionaries and arrays open with <dictionary> { or <array> {, hold
// one "key : value" line per entry (sorted keys, array indexes) indented two blanks per level, and
// close at the parent's indent; booleans are TRUE or FALSE.
std::string scutilText(const rapidjson::Value& value, size_t indent = 0);

}  // namespace teralune::ostrelle::hostsim
