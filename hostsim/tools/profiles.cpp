// profiles: shows the installed configuration profiles of machine.json and removes one named by
// its file. The Profiles pane installs DNS profiles for the whole computer (PayloadScope System),
// so `show` lists them as computer-level profiles, for root and other users alike. Removal
// messages are our own: the real ones are not known (see MACHINE.md).
#include <iostream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "hostsim/tools/machinelists.h"
#include "hostsim/tools/profilefile.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* USAGE =
    "usage: profiles show [-all]\n"
    "       profiles remove -path=<file>\n"
    "       profiles -R -F <file>\n";

void printProfile(const rapidjson::Value& profile, size_t place) {
    const std::string prefix = "_computerlevel[" + std::to_string(place) + "] attribute: ";
    const std::pair<const char*, std::string> attributes[] = {
        {"name", stringMember(profile, "displayName")},
        {"configurationDescription", "(null)"},
        {"organization", "(null)"},
        {"profileIdentifier", stringMember(profile, "identifier")},
        {"profileUUID", stringMember(profile, "uuid")},
        {"profileType", "Configuration"},
        {"removalDisallowed", "FALSE"},
        {"version", "1"},
        {"containsComputerItems", "TRUE"},
        {"installedByMDM", "FALSE"},
    };
    for (const auto& [name, value] : attributes)
        std::cout << prefix << name << ": " << value << "\n";
}

int show() {
    const auto machine = readMachine();
    const auto& profiles = arrayMember(machine, "profiles");
    if (profiles.Empty()) {
        std::cout << "There are no configuration profiles installed in the system domain\n";
        return 0;
    }
    size_t place = 0;
    for (const auto& profile : profiles.GetArray()) printProfile(profile, ++place);
    std::cout << "There are " << place << " system configuration profiles installed\n";
    return 0;
}

int remove(const std::string& path) {
    std::string identifier;
    try {
        identifier = ProfileFile(path).text("PayloadIdentifier");
    } catch (const MachineError&) {
        std::cerr << "profiles: " << path << " is not a readable configuration profile\n";
        return 1;
    }
    size_t removed = 0;
    updateMachine([&](rapidjson::Document& machine) {
        removed = removeInstalledProfiles(machine, identifier);
    });
    if (removed > 0) return 0;
    std::cerr << "profiles: no installed profile has the identifier " << identifier << "\n";
    return 1;
}

// The file of `remove --path=FILE` (also -path=), or of `-R -F FILE`; empty for other forms.
std::string removalPath(const Arguments& args) {
    if (args.size() == 3 && args[0] == "-R" && args[1] == "-F") return args[2];
    if (args.size() != 2 || args[0] != "remove") return "";
    for (const std::string option : {"--path=", "-path="}) {
        if (args[1].starts_with(option)) return args[1].substr(option.size());
    }
    return "";
}

}  // namespace

int runProfiles(const Arguments& args) {
    const bool all = args.size() == 2 && (args[1] == "-all" || args[1] == "--all");
    if (!args.empty() && args[0] == "show" && (args.size() == 1 || all)) return show();
    const std::string path = removalPath(args);
    if (!path.empty()) return remove(path);
    std::cerr << USAGE;
    return 1;
}

}  // namespace teralune::ostrelle::hostsim
