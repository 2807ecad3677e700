/*
 * Loads resolvers.json from a host root into a map from resolver ID to Resolver, laid over the
 * built-in default. load starts from the default table, reads the optional top-level ip knob, then
 * reads each entry of resolvers. Every entry starts from defaultResolver for its ID and overrides
 * only the members it has. Any malformed part throws runtime_error prefixed with the file name, so
 * the caller sees one message that names the file.
 */
#include "hostsim/service/resolvertable.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace teralune::ostrelle::hostsim {

namespace {

using rapidjson::Value;

// The names the file may use for each knob; lookup is a linear scan, and any name not listed is an
// error.
const std::array<std::pair<const char*, Knob>, 8> KNOB_NAMES = {{
    {"normal", Knob::NORMAL},
    {"html", Knob::HTML},
    {"empty", Knob::EMPTY},
    {"invalid-json", Knob::INVALID_JSON},
    {"status500", Knob::STATUS500},
    {"redirect", Knob::REDIRECT},
    {"stall", Knob::STALL},
    {"drop", Knob::DROP},
}};

[[noreturn]] void invalid(const std::string& why) {
    throw std::runtime_error(std::string(ResolverTable::FILE_NAME) + ": " + why);
}

// Every resolver, built-in or from the file, starts from these values, so an entry needs only the
// members it changes; the DoH URL is a fixed prefix followed by the ID.
Resolver defaultResolver(const std::string& id) {
    return {id,
            "https://dns.ostrelle.example/" + id,
            {"198.51.100.10", "198.51.100.11"},
            {"2001:db8:53::10", "2001:db8:53::11"},
            "Ostrelle DNS",
            Knob::NORMAL};
}

Knob knob(const Value& object, const char* name) {
    const auto it = object.FindMember(name);
    // A missing knob means the normal answer; a present one must be a string matching a name
    // exactly, case included.
    if (it == object.MemberEnd()) return Knob::NORMAL;
    if (it->value.IsString())
        for (const auto& [text, value] : KNOB_NAMES)
            if (it->value.GetString() == std::string(text)) return value;
    // Reached both for a non-string value and for an unknown name, e.g. "answer": "Timeout".
    invalid(std::string("\"") + name + "\" is not one of the known answers");
}

void readString(const Value& object, const char* name, std::string& target) {
    const auto it = object.FindMember(name);
    // A missing member leaves the default in target.
    if (it == object.MemberEnd()) return;
    if (!it->value.IsString()) invalid(std::string("\"") + name + "\" is not a string");
    target = it->value.GetString();
}

void readStrings(const Value& object, const char* name, std::vector<std::string>& target) {
    const auto it = object.FindMember(name);
    if (it == object.MemberEnd()) return;
    if (!it->value.IsArray()) invalid(std::string("\"") + name + "\" is not an array");
    // A present array replaces the defaults outright, so "v6": [] drops both default IPv6
    // addresses.
    target.clear();
    for (const auto& element : it->value.GetArray()) {
        if (!element.IsString()) invalid(std::string("\"") + name + "\" holds a non-string");
        target.emplace_back(element.GetString());
    }
}

Resolver readResolver(const std::string& id, const Value& entry) {
    if (!entry.IsObject()) invalid("resolver \"" + id + "\" is not an object");
    Resolver resolver = defaultResolver(id);
    readString(entry, "doh", resolver.doh);
    readStrings(entry, "v4", resolver.v4);
    readStrings(entry, "v6", resolver.v6);
    readString(entry, "profileName", resolver.profileName);
    resolver.answer = knob(entry, "answer");
    return resolver;
}

rapidjson::Document parseFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) invalid("cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document document;
    // The whole file is read into memory first; Parse takes the zero-terminated text that c_str
    // gives.
    document.Parse(text.str().c_str());
    if (document.HasParseError())
        invalid(std::string("not valid JSON: ") +
                rapidjson::GetParseError_En(document.GetParseError()));
    if (!document.IsObject()) invalid("not a JSON object");
    return document;
}

}  // namespace

ResolverTable::ResolverTable() {
    resolvers_.emplace(DEFAULT_ID, defaultResolver(DEFAULT_ID));
}

ResolverTable ResolverTable::load(const std::filesystem::path& hostRoot) {
    ResolverTable table;
    const auto path = hostRoot / FILE_NAME;
    // No file means only the default resolver and a normal ip knob, and is not an error.
    if (!std::filesystem::exists(path)) return table;
    const auto document = parseFile(path);
    table.ipAnswer_ = knob(document, "ip");
    const auto resolvers = document.FindMember("resolvers");
    if (resolvers == document.MemberEnd()) return table;
    if (!resolvers->value.IsObject()) invalid("\"resolvers\" is not an object");
    for (const auto& entry : resolvers->value.GetObject()) {
        const std::string id = entry.name.GetString();
        // insert_or_assign lets an "abc123" entry replace the built-in resolver instead of being
        // ignored.
        table.resolvers_.insert_or_assign(id, readResolver(id, entry.value));
    }
    return table;
}

const Resolver* ResolverTable::find(const std::string& id) const {
    const auto it = resolvers_.find(id);
    return it == resolvers_.end() ? nullptr : &it->second;
}

// A set, because callers such as the DNS route check only test membership.
std::set<std::string> ResolverTable::ids() const {
    std::set<std::string> ids;
    for (const auto& entry : resolvers_) ids.insert(entry.first);
    return ids;
}

}  // namespace teralune::ostrelle::hostsim
