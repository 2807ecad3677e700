/*
 * Gives the tools one way to reach the machine and its array members. readMachine and
 * updateMachine each make a default-constructed Machine and call ensure before reading or changing
 * it. The two arrayMember overloads differ on a missing or mistyped member: reading returns a
 * shared empty array, changing replaces the member with an empty one, so callers can iterate
 * either way.
 */
#include "hostsim/tools/machinelists.h"

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::hostsim {

rapidjson::Document readMachine() {
    const Machine machine;
    machine.ensure();
    return machine.read();
}

void updateMachine(const std::function<void(rapidjson::Document&)>& change) {
    const Machine machine;
    machine.ensure();
    machine.update(change);
}

const rapidjson::Value& arrayMember(const rapidjson::Value& machine, const char* name) {
    // One static empty array serves every missing member; callers only get it by const reference.
    static const rapidjson::Value EMPTY(rapidjson::kArrayType);
    if (!machine.IsObject()) return EMPTY;
    const auto member = machine.FindMember(name);
    return member != machine.MemberEnd() && member->value.IsArray() ? member->value : EMPTY;
}

rapidjson::Value& arrayMember(rapidjson::Document& machine, const char* name) {
    const auto member = machine.FindMember(name);
    if (member == machine.MemberEnd() || !member->value.IsArray()) {
        setMember(machine, name, rapidjson::Value(rapidjson::kArrayType));
    }
    // Looked up again because setMember may have just replaced the member.
    return machine[name];
}

size_t removeInstalledProfiles(rapidjson::Document& machine, const std::string& identifier) {
    auto& profiles = arrayMember(machine, "profiles");
    size_t removed = 0;
    // Erase returns the next element, so the iterator advances only when nothing was removed;
    // advancing after an erase would skip a neighbouring duplicate.
    for (auto it = profiles.Begin(); it != profiles.End();) {
        if (stringMember(*it, "identifier") != identifier) {
            ++it;
            continue;
        }
        it = profiles.Erase(it);
        ++removed;
    }
    return removed;
}

}  // namespace teralune::ostrelle::hostsim
