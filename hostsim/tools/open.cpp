// open /System/Library/PreferencePanes/Profiles.prefPane FILE: the Profiles pane shows the
// profile, which becomes machine.json's pendingProfile. What the user then does is the machine's
// profilesPane: "install" clicks Install after profilesPaneDelayMs (in a background process, as
// the real open returns at once), "ignore" and "manual" leave it pending (`hostsim
// install-pending` installs it). A file that is not a profile opens the pane and stays unpending.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "hostsim/tools/machinelists.h"
#include "hostsim/tools/pendingprofile.h"
#include "hostsim/tools/profilefile.h"
#include "hostsim/tools/standins.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* PROFILES_PANE = "/System/Library/PreferencePanes/Profiles.prefPane";

struct PaneBehaviour {
    std::string action;
    std::chrono::milliseconds delay{0};
};

std::optional<ProfileFile> readProfile(const std::string& path) {
    try {
        return ProfileFile(path);
    } catch (const MachineError&) {
        return std::nullopt;
    }
}

// Records the pending profile and answers what the user will do with it.
PaneBehaviour showInPane(const std::string& path, const ProfileFile& profile) {
    PaneBehaviour behaviour;
    updateMachine([&](rapidjson::Document& machine) {
        recordPendingProfile(machine, path, profile);
        behaviour.action = stringMember(machine, "profilesPane");
        const auto delay = machine.FindMember("profilesPaneDelayMs");
        if (delay != machine.MemberEnd() && delay->value.IsInt64()) {
            behaviour.delay = std::chrono::milliseconds(delay->value.GetInt64());
        }
    });
    return behaviour;
}

// The child leaves the caller's streams at once, so that a caller reading them to the end does
// not wait for the user's click.
void detach() {
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) ::dup2(null, fd);
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
}

// The user's click, unless the profile was installed or replaced meanwhile.
void installLater(const std::string& path, std::chrono::milliseconds delay) {
    if (::fork() != 0) return;
    detach();
    std::this_thread::sleep_for(delay);
    try {
        updateMachine([&](rapidjson::Document& machine) {
            if (isPendingProfile(machine, path)) installPendingProfile(machine);
        });
    } catch (const MachineError&) {
        // Nobody is left to tell: the profile stays pending, as after a failed install.
    }
    ::_exit(0);
}

}  // namespace

int runOpen(const Arguments& args) {
    if (args.size() != 2 || args[0] != PROFILES_PANE) {
        std::cerr << "usage: open " << PROFILES_PANE << " <file>\n";
        return 1;
    }
    const std::string path = std::filesystem::absolute(args[1]).lexically_normal().string();
    if (!std::filesystem::exists(path)) {
        std::cerr << "The file " << path << " does not exist.\n";
        return 1;
    }
    const auto profile = readProfile(path);
    if (!profile) return 0;
    const auto behaviour = showInPane(path, *profile);
    if (behaviour.action == "install") installLater(path, behaviour.delay);
    return 0;
}

}  // namespace teralune::ostrelle::hostsim
