// hostsim: makes a host root and reads or changes the simulated Mac, for people and tests.
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "hostsim/tools/machineedit.h"
#include "hostsim/tools/pendingprofile.h"

namespace {

using namespace teralune::ostrelle::hostsim;

// Printed with exit status 2 for no command, an unknown one, or a wrong operand count.
constexpr const char* USAGE = R"(usage: hostsim [--root DIR] COMMAND
  init               put the default machine in place (machine.json and the home folders)
  show               print machine.json
  root               print the host root folder
  set NAME VALUE     change one member of machine.json, e.g. set adminPrompt refuse
  install-pending    install the profile waiting in the Profiles pane
The host root is DIR, else $OSTRELLE_HOST_ROOT, else /var/tmp/ostrelle-hostsim.
)";

using Args = std::vector<std::string>;

// operands counts the words after the command name; main demands exactly that many.
struct Command {
    size_t operands;
    void (*run)(const Machine& machine, const Args& operands);
};

void init(const Machine& machine, const Args&) {
    machine.reset();
}

// show, set and install-pending call ensure before reading; root only prints the folder and never
// touches machine.json.
void show(const Machine& machine, const Args&) {
    machine.ensure();
    std::cout << toJson(machine.read());
}

void root(const Machine& machine, const Args&) {
    std::cout << machine.root().string() << "\n";
}

void set(const Machine& machine, const Args& operands) {
    machine.ensure();
    machine.update(
        [&](rapidjson::Document& state) { setMachineValue(state, operands[0], operands[1]); });
    // The home folders are made only after the update succeeded, so a refused value leaves the
    // file system unchanged.
    if (operands[0] == "consoleUser") createHomeFolders(machine.root(), operands[1]);
}

void installPending(const Machine& machine, const Args&) {
    machine.ensure();
    machine.update(&installPendingProfile);
}

const std::map<std::string, Command> COMMANDS = {
    {"init", {0, &init}},
    {"show", {0, &show}},
    {"root", {0, &root}},
    {"set", {2, &set}},
    {"install-pending", {0, &installPending}},
};

}  // namespace

int main(int argc, char** argv) {
    Args args(argv + 1, argv + argc);
    // --root counts only as the first two words; the folder is made absolute and normalised, so
    // "a/../b" and "b" name the same root.
    std::filesystem::path rootFolder = hostRoot();
    if (args.size() >= 2 && args[0] == "--root") {
        rootFolder = std::filesystem::absolute(args[1]).lexically_normal();
        args.erase(args.begin(), args.begin() + 2);
    }
    const auto command = args.empty() ? COMMANDS.end() : COMMANDS.find(args[0]);
    // Example: "set adminPrompt" has two words but set needs its name plus 2 operands, so usage is
    // printed.
    if (command == COMMANDS.end() || args.size() != command->second.operands + 1) {
        std::cerr << USAGE;
        return 2;
    }
    // Any std::exception from the command ends in status 1 with its message on standard error.
    try {
        command->second.run(Machine(rootFolder), Args(args.begin() + 1, args.end()));
    } catch (const std::exception& error) {
        std::cerr << "hostsim: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
