/*
 * Small rapidjson helpers for machine.json: typed reads that fall back on a default, owned string
 * values, add-or-replace of members, and pretty printing. setStringMember copies its text with the
 * document's own allocator, so the stored value lives as long as the document.
 */
#include "hostsim/machine/jsonmembers.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace teralune::ostrelle::hostsim {

std::string stringMember(const rapidjson::Value& object, const char* name,
                         const std::string& fallback) {
    if (!object.IsObject()) return fallback;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) return fallback;
    // Built with the stored length, so text with embedded NUL bytes comes back whole.
    return {member->value.GetString(), member->value.GetStringLength()};
}

bool boolMember(const rapidjson::Value& object, const char* name, bool fallback) {
    if (!object.IsObject()) return fallback;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsBool()) return fallback;
    return member->value.GetBool();
}

rapidjson::Value stringValue(const std::string& text,
                             rapidjson::Document::AllocatorType& allocator) {
    return rapidjson::Value(text.c_str(), static_cast<rapidjson::SizeType>(text.size()), allocator);
}

void setMember(rapidjson::Document& document, const std::string& name, rapidjson::Value value) {
    auto& allocator = document.GetAllocator();
    const auto member = document.FindMember(name.c_str());
    if (member != document.MemberEnd()) {
        // An existing member keeps its position and takes the new value, so no second member of
        // the same name is added.
        member->value = std::move(value);
        return;
    }
    document.AddMember(rapidjson::Value(name.c_str(), allocator), std::move(value), allocator);
}

void setStringMember(rapidjson::Document& document, const std::string& name,
                     const std::string& value) {
    setMember(document, name, stringValue(value, document.GetAllocator()));
}

std::string toJson(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    value.Accept(writer);
    // The trailing newline makes the written file end with a line break.
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

}  // namespace teralune::ostrelle::hostsim
