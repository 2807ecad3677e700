/*
 * Checks command-line text against the default machine before writing it into machine.json. The
 * default machine decides both whether a member exists and what kind of value it takes; string
 * members are further limited by CHOICES, and other members are parsed as JSON and compared by
 * kind in sameKind. Any mismatch throws MachineError before the document is changed.
 */
#include "hostsim/tools/machineedit.h"

#include <map>
#include <set>

#include "hostsim/machine/defaultmachine.h"
#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"

namespace teralune::ostrelle::hostsim {
namespace {

// Members whose text must be one of a few words.
const std::map<std::string, std::set<std::string>> CHOICES = {
    {"adminPrompt", {"accept", "refuse"}},
    {"profilesPane", {"install", "ignore", "manual"}},
};

// Members without an entry in CHOICES accept any text. The message lists choices in the set's
// sorted order, e.g. "profilesPane must be one of ignore, install, manual, not 'x'".
void checkChoice(const std::string& name, const std::string& text) {
    const auto choices = CHOICES.find(name);
    if (choices == CHOICES.end() || choices->second.contains(text)) return;
    std::string allowed;
    for (const auto& choice : choices->second) allowed += (allowed.empty() ? "" : ", ") + choice;
    throw MachineError(name + " must be one of " + allowed + ", not '" + text + "'");
}

// A null default takes null or any object; a number default takes only integers that fit an int64,
// so 1.5 is refused; other kinds must match exactly.
bool sameKind(const rapidjson::Value& expected, const rapidjson::Value& given) {
    if (expected.IsNull()) return given.IsNull() || given.IsObject();
    if (expected.IsBool()) return given.IsBool();
    if (expected.IsNumber()) return given.IsInt64();
    return expected.GetType() == given.GetType();
}

rapidjson::Value jsonValue(const rapidjson::Value& expected, const std::string& name,
                           const std::string& text, rapidjson::Document& machine) {
    rapidjson::Document given;
    given.Parse(text.c_str());
    if (given.HasParseError() || !sameKind(expected, given)) {
        throw MachineError(name + " needs JSON like the default machine's, not '" + text + "'");
    }
    // Copies into the machine's allocator, since given is destroyed on return.
    return rapidjson::Value(given, machine.GetAllocator());
}

}  // namespace

void setMachineValue(rapidjson::Document& machine, const std::string& name,
                     const std::string& text) {
    // The default machine serves only as a template of member names and types; none of its values
    // are written.
    const auto defaults = defaultMachine("");
    const auto expected = defaults.FindMember(name.c_str());
    if (expected == defaults.MemberEnd()) throw MachineError("machine.json has no member " + name);
    // String members take the text as it is, so no JSON quotes are needed for them.
    if (expected->value.IsString()) {
        checkChoice(name, text);
        setStringMember(machine, name, text);
        return;
    }
    setMember(machine, name, jsonValue(expected->value, name, text, machine));
}

}  // namespace teralune::ostrelle::hostsim
