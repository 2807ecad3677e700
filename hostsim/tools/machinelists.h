#pragma once

#include <functional>
#include <string>

#include <rapidjson/document.h>

namespace teralune::ostrelle::hostsim {

// The state of the host root's machine, which a new host root gets first. Throw MachineError.
rapidjson::Document readMachine();
void updateMachine(const std::function<void(rapidjson::Document&)>& change);

// An array member of the machine (interfaces, services, profiles, ...); an empty array when it is
// missing or of another type.
const rapidjson::Value& arrayMember(const rapidjson::Value& machine, const char* name);

// A member of a machine that is about to be destroyed would dangle.
const rapidjson::Value& arrayMember(rapidjson::Document&& machine, const char* name) = delete;

// The same for changing it; a missing or mistyped member becomes an empty array first.
rapidjson::Value& arrayMember(rapidjson::Document& machine, const char* name);

// Removes the installed profiles with the identifier and answers how many there were.
size_t removeInstalledProfiles(rapidjson::Document& machine, const std::string& identifier);

}  // namespace teralune::ostrelle::hostsim
