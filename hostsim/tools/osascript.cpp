// osascript: runs one `do shell script` statement given with -e, as the AppleScript runner does.
// With administrator privileges it first "shows" the prompt: machine.json's adminPrompt says
// whether the user accepts it, and adminPromptsShown counts the prompts. The command then runs
// as the calling user: a stand-in cannot gain rights the caller does not have.
#include <iostream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "hostsim/tools/applescript.h"
#include "hostsim/tools/shellrun.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* USAGE =
    "usage: osascript [-l language] [-e script] [-i] [-s {ehso}] [programfile] [argument ...]\n";

// The lines given with -e, joined by line breaks; empty when the arguments are anything else.
std::string scriptOf(const Arguments& args) {
    std::string script;
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i] != "-e" || i + 1 == args.size()) return "";
        if (!script.empty()) script += '\n';
        script += args[i + 1];
    }
    return script;
}

bool accepts(const rapidjson::Document& state) {
    return stringMember(state, "adminPrompt") == "accept";
}

bool userAcceptsPrompt() {
    Machine machine;
    machine.ensure();
    bool accepted = false;
    try {
        machine.update([&](rapidjson::Document& state) {
            accepted = accepts(state);
            const auto shown = state.FindMember("adminPromptsShown");
            const int64_t count =
                shown != state.MemberEnd() && shown->value.IsInt64() ? shown->value.GetInt64() : 0;
            setMember(state, "adminPromptsShown", rapidjson::Value(count + 1));
        });
    } catch (const MachineError&) {
        // A host root this user may only read still answers; the prompt goes uncounted.
        accepted = accepts(machine.read());
    }
    return accepted;
}

}  // namespace

int runOsascript(const Arguments& args) {
    const std::string script = scriptOf(args);
    if (script.empty()) {
        std::cerr << USAGE;
        return 1;
    }
    // Errors name the character range of the failing statement: here always the whole script.
    const std::string range = "0:" + std::to_string(script.size()) + ": ";
    const auto parsed = parseDoShellScript(script);
    if (!parsed.statement) {
        std::cerr << range << "syntax error: " << parsed.error << " (-2741)\n";
        return 1;
    }
    const auto& statement = *parsed.statement;
    if (statement.administratorPrivileges && !userAcceptsPrompt()) {
        std::cerr << range << "execution error: User canceled. (-128)\n";
        return 1;
    }
    const auto outcome = runShellCapturing(statement.command);
    if (outcome.status != 0) {
        std::cerr << range << "execution error: " << executionErrorMessage(outcome.out, outcome.err)
                  << " (" << outcome.status << ")\n";
        return 1;
    }
    std::cout << shellScriptResult(outcome.out, statement.alteringLineEndings) << '\n';
    return 0;
}

}  // namespace teralune::ostrelle::hostsim
