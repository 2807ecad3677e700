/*
 * Keeps one profile waiting in the Profiles pane as the pendingProfile member of the machine
 * document, then installs it into the profiles array. recordPendingProfile overwrites that member,
 * and isPendingProfile matches its path. installPendingProfile re-reads the file from the recorded
 * path, replaces any installed entry with the same identifier and then sets the member to null.
 */
#include "hostsim/tools/pendingprofile.h"

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "hostsim/tools/machinelists.h"

namespace teralune::ostrelle::hostsim {
namespace {

using Entries = std::initializer_list<std::pair<const char*, std::string>>;

// Member names refer to the callers' string literals without being copied, so only strings that
// outlive the document may be passed; each value is copied through the document's allocator.
rapidjson::Value record(const Entries& entries, rapidjson::Document& machine) {
    auto& allocator = machine.GetAllocator();
    rapidjson::Value object(rapidjson::kObjectType);
    for (const auto& [name, value] : entries) {
        object.AddMember(rapidjson::StringRef(name), stringValue(value, allocator), allocator);
    }
    return object;
}

}  // namespace

void recordPendingProfile(rapidjson::Document& machine, const std::string& path,
                          const ProfileFile& profile) {
    setMember(machine, "pendingProfile",
              record({{"path", path},
                      {"displayName", profile.text("PayloadDisplayName")},
                      {"identifier", profile.text("PayloadIdentifier")},
                      {"resolverId", profile.resolverId()}},
                     machine));
}

bool isPendingProfile(const rapidjson::Document& machine, const std::string& path) {
    const auto pending = machine.FindMember("pendingProfile");
    return pending != machine.MemberEnd() && pending->value.IsObject() &&
           stringMember(pending->value, "path") == path;
}

void installPendingProfile(rapidjson::Document& machine) {
    const auto pending = machine.FindMember("pendingProfile");
    // After an install the member is null rather than an object, so a second install without a new
    // record throws here.
    if (pending == machine.MemberEnd() || !pending->value.IsObject()) {
        throw MachineError("No profile is pending in the Profiles pane");
    }
    const ProfileFile profile(stringMember(pending->value, "path"), "pending profile");
    const std::string identifier = profile.text("PayloadIdentifier");
    auto entry = record({{"identifier", identifier},
                         {"displayName", profile.text("PayloadDisplayName")},
                         {"uuid", profile.text("PayloadUUID")},
                         {"resolverId", stringMember(pending->value, "resolverId")}},
                        machine);
    // Removing first keeps one installed entry per identifier; the Resolver ID comes from the
    // record, not from the file read again.
    removeInstalledProfiles(machine, identifier);
    arrayMember(machine, "profiles").PushBack(entry, machine.GetAllocator());
    setMember(machine, "pendingProfile", rapidjson::Value(rapidjson::kNullType));
}

}  // namespace teralune::ostrelle::hostsim
