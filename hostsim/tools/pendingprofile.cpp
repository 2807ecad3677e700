#include "hostsim/tools/pendingprofile.h"

#include <plist/plist.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::hostsim {
namespace {

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistFree>;

Plist readProfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    plist_t root = nullptr;
    if (in) plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    Plist profile(root);
    if (!profile || plist_get_node_type(profile.get()) != PLIST_DICT) {
        throw MachineError("The pending profile " + path + " is not a readable property list");
    }
    return profile;
}

std::string payloadString(const Plist& profile, const char* key) {
    const plist_t item = plist_dict_get_item(profile.get(), key);
    if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return "";
    char* value = nullptr;
    plist_get_string_val(item, &value);
    const std::unique_ptr<char, decltype(&std::free)> owned(value, &std::free);
    return owned ? owned.get() : "";
}

rapidjson::Value installedEntry(const Plist& profile, const std::string& resolverId,
                                rapidjson::Document& machine) {
    auto& allocator = machine.GetAllocator();
    rapidjson::Value entry(rapidjson::kObjectType);
    const auto add = [&](const char* name, const std::string& value) {
        entry.AddMember(rapidjson::StringRef(name), stringValue(value, allocator), allocator);
    };
    add("identifier", payloadString(profile, "PayloadIdentifier"));
    add("displayName", payloadString(profile, "PayloadDisplayName"));
    add("uuid", payloadString(profile, "PayloadUUID"));
    add("resolverId", resolverId);
    return entry;
}

rapidjson::Value& installedProfiles(rapidjson::Document& machine) {
    if (!machine.HasMember("profiles") || !machine["profiles"].IsArray()) {
        setMember(machine, "profiles", rapidjson::Value(rapidjson::kArrayType));
    }
    return machine["profiles"];
}

}  // namespace

void installPendingProfile(rapidjson::Document& machine) {
    const auto pending = machine.FindMember("pendingProfile");
    if (pending == machine.MemberEnd() || !pending->value.IsObject()) {
        throw MachineError("No profile is pending in the Profiles pane");
    }
    const auto profile = readProfile(stringMember(pending->value, "path"));
    auto entry = installedEntry(profile, stringMember(pending->value, "resolverId"), machine);
    auto& profiles = installedProfiles(machine);
    const std::string identifier = stringMember(entry, "identifier");
    for (auto it = profiles.Begin(); it != profiles.End();) {
        it = stringMember(*it, "identifier") == identifier ? profiles.Erase(it) : it + 1;
    }
    profiles.PushBack(entry, machine.GetAllocator());
    setMember(machine, "pendingProfile", rapidjson::Value(rapidjson::kNullType));
}

}  // namespace teralune::ostrelle::hostsim
