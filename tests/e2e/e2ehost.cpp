/*
 * Builds one simulated host for an end-to-end test and runs the program against it. The
 * constructor either starts the local service, exports its host root through the environment and
 * gives it the default machine, or makes a bare temporary root without a service. Either way root_
 * is set from whichever optional member was filled, and every other method works relative to it.
 * run prepends the executable and, for an unprivileged run from a root process, hands the root to
 * the test account first. Machine state goes through hostsim::Machine, files go through plain
 * streams, and snapshot plus changedFiles compare the whole tree before and after a run.
 */
#include "e2ehost.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <rapidjson/error/en.h>

#include "hostsim/machine/hostroot.h"
#include "hostsim/machine/jsonmembers.h"
#include "hostsim/machine/machine.h"
#include "testuser.h"

namespace teralune::ostrelle::testing {
namespace {

const char* const BUNDLE_IDENTIFIER = "com.teralune.ostrelle";
const char* const LOG_FILE = "ostrelle.log";

bool runningAsRoot() {
    return ::geteuid() == 0;
}

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The account of unprivileged runs: this process's user unless that is root.
std::string unprivilegedName() {
    // Without root the effective user is itself the unprivileged account; as root the configured
    // test account is used, and an empty name means there is none.
    if (!runningAsRoot()) return ::getpwuid(::geteuid())->pw_name;
    const auto user = unprivilegedUser();
    return user ? user->name : "";
}

}  // namespace

bool canRunAs(Account account) {
    // An unprivileged run is possible exactly when unprivilegedName finds an account, so an empty
    // name makes tests skip.
    return account == Account::ROOT ? runningAsRoot() : !unprivilegedName().empty();
}

E2eHost::E2eHost(Service service) {
    // Silent mode must never need a display, and the graphical branch must not find one.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ::unsetenv(variable);
    if (service == Service::STARTED) {
        // The service is emplaced first so root_ can be taken from it; the variable lets child
        // processes find the same root.
        root_ = service_.emplace().hostRoot();
        ::setenv(hostsim::HOST_ROOT_VARIABLE, root_.c_str(), 1);
        hostsim::Machine(root_).ensure();
    } else {
        // No service and no environment variable here, so the program sees no host root from this
        // process.
        root_ = bareRoot_.emplace().path();
    }
}

hostsim::RunOutcome E2eHost::run(const std::vector<std::string>& args, Account account) const {
    std::vector<std::string> argv = {OSTRELLE_E2E_EXECUTABLE};
    argv.insert(argv.end(), args.begin(), args.end());
    // A direct run covers root, and also an unprivileged run when this process is not root, since
    // its own user is then the unprivileged account.
    if (account == Account::ROOT || !runningAsRoot()) return hostsim::runCapturing(argv);
    const auto user = unprivilegedUser();
    // Without a successful hand-over the run throws instead of starting the program as an account
    // that may not reach the root.
    if (!user || !handOver(root_, *user))
        throw std::runtime_error("cannot hand the host root to the test account");
    return runAs(*user, argv);
}

rapidjson::Document E2eHost::machine() const {
    return hostsim::Machine(root_).read();
}

void E2eHost::setMachine(const std::string& member, const std::string& json) const {
    hostsim::Machine(root_).update([&](rapidjson::Document& state) {
        rapidjson::Document value(&state.GetAllocator());
        if (value.Parse(json.c_str()).HasParseError())
            throw std::invalid_argument(member + ": " +
                                        rapidjson::GetParseError_En(value.GetParseError()));
        hostsim::setMember(state, member, rapidjson::Value(value, state.GetAllocator()));
    });
}

std::optional<std::string> E2eHost::readFile(const std::filesystem::path& relative) const {
    const auto file = root_ / relative;
    // Missing paths and folders both give nullopt.
    if (!std::filesystem::is_regular_file(file)) return std::nullopt;
    return readWhole(file);
}

void E2eHost::writeFile(const std::filesystem::path& relative, const std::string& text) const {
    const auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

FileSnapshot E2eHost::snapshot() const {
    FileSnapshot files;
    // Keys are paths relative to root_, and the map keeps them sorted.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(root_).string()] = readWhole(entry.path());
    }
    return files;
}

std::filesystem::path E2eHost::appSupportDir(Account account) const {
    // For root the folder follows consoleUser in the machine state, not this process's user.
    const std::string user = account == Account::ROOT
                                 ? hostsim::stringMember(machine(), "consoleUser")
                                 : unprivilegedName();
    return hostsim::homeFolder(root_, user) / "Library" / "Application Support" / BUNDLE_IDENTIFIER;
}

std::string E2eHost::log(Account account) const {
    // When the log file is missing, the stream reads nothing and the result is empty.
    return readWhole(appSupportDir(account) / LOG_FILE);
}

// Added and changed paths come first, in after's sorted order, then removed paths. For before {a,
// b:"2"} and after {b:"3", c}, the result is [b, c, a].
std::vector<std::string> changedFiles(const FileSnapshot& before, const FileSnapshot& after) {
    std::vector<std::string> changed;
    for (const auto& [path, content] : after) {
        const auto earlier = before.find(path);
        if (earlier == before.end() || earlier->second != content) changed.push_back(path);
    }
    for (const auto& [path, content] : before) {
        if (!after.count(path)) changed.push_back(path);
    }
    return changed;
}

}  // namespace teralune::ostrelle::testing
