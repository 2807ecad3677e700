#pragma once

#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// Reads a member, giving the fallback when it is missing or of another type.
std::string stringMember(const rapidjson::Value& object, const char* name,
                         const std::string& fallback = "");
bool boolMember(const rapidjson::Value& object, const char* name, bool fallback = false);

// A string value that owns a copy of the text (which may hold any bytes).
rapidjson::Value stringValue(const std::string& text,
                             rapidjson::Document::AllocatorType& allocator);

// Adds the member, or replaces its value.
void setMember(rapidjson::Document& document, const std::string& name, rapidjson::Value value);
void setStringMember(rapidjson::Document& document, const std::string& name,
                     const std::string& value);

// The document as indented JSON text.
std::string toJson(const rapidjson::Value& value);

}  // namespace teralune::ostrelle::hostsim
