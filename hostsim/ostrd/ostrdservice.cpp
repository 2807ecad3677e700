/*
 * Carries out the daemon utility's commands against machine.json. run dispatches on the command.
 * start and stopOrUninstall each change the daemon member inside one Machine::update, and status
 * reads it under a shared lock. daemonOf creates an empty daemon object when the member is missing
 * or not an object, which gives the setters a place to write. Each command returns the exit code
 * the utility reports.
 */
#include "hostsim/ostrd/ostrdservice.h"

#include <ctime>
#include <fstream>
#include <iostream>

#include "hostsim/machine/jsonmembers.h"

namespace teralune::ostrelle::hostsim {
namespace {

rapidjson::Value& daemonOf(rapidjson::Document& machine) {
    if (!machine.HasMember("daemon") || !machine["daemon"].IsObject()) {
        setMember(machine, "daemon", rapidjson::Value(rapidjson::kObjectType));
    }
    return machine["daemon"];
}

void setDaemonMember(rapidjson::Document& machine, const char* name, rapidjson::Value value) {
    rapidjson::Value& daemon = daemonOf(machine);
    if (daemon.HasMember(name)) {
        daemon[name] = std::move(value);
    } else {
        // The member name is stored by reference, not copied, so callers pass string literals that
        // outlive the document.
        daemon.AddMember(rapidjson::StringRef(name), std::move(value), machine.GetAllocator());
    }
}

void setDaemonText(rapidjson::Document& machine, const char* name, const std::string& text) {
    setDaemonMember(machine, name, rapidjson::Value(text.c_str(), machine.GetAllocator()));
}

bool pinAccepted(const rapidjson::Value& daemon, const std::optional<std::string>& pin) {
    const std::string required = stringMember(daemon, "pin");
    // An empty or absent stored PIN accepts any request. Otherwise the given PIN must match
    // exactly, so leaving out --pin fails against a stored "1234".
    return required.empty() || pin == required;
}

// The utility's own log; a log that cannot be written does not stop the service.
void writeLog(const std::string& path, const std::string& line) {
    if (path.empty()) return;
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[32] = "";
    // %F and %T give an ISO 8601 date and time, taken in UTC by gmtime_r to match the Z suffix.
    std::strftime(stamp, sizeof stamp, "%FT%TZ", ::gmtime_r(&now, &utc));
    std::ofstream log(path, std::ios::app);
    if (!(log << stamp << ' ' << line << '\n')) {
        std::cerr << "ostrd: cannot write the log " << path << '\n';
    }
}

}  // namespace

int OstrdService::run(const OstrdRequest& request) const {
    switch (request.command) {
        case OstrdRequest::Command::START:
            return start(request);
        case OstrdRequest::Command::STOP:
        case OstrdRequest::Command::UNINSTALL:
            return stopOrUninstall(request);
        case OstrdRequest::Command::STATUS:
            return status();
    }
    // Reached only for a value outside the four enum cases.
    return USAGE;
}

int OstrdService::start(const OstrdRequest& request) const {
    machine_.update([&](rapidjson::Document& machine) {
        setDaemonMember(machine, "installed", rapidjson::Value(true));
        setDaemonMember(machine, "running", rapidjson::Value(true));
        setDaemonText(machine, "resolverId", request.resolverId);
        setDaemonText(machine, "clientName", request.clientName);
    });
    // The log is written after the lock is released. With resolverId "abc" and clientName "lab",
    // the line ends "for resolver abc as lab".
    writeLog(request.logPath, "Started the service for resolver " + request.resolverId +
                                  (request.clientName.empty() ? "" : " as " + request.clientName));
    return OK;
}

// Both need the PIN when one is set; without it nothing changes.
int OstrdService::stopOrUninstall(const OstrdRequest& request) const {
    int code = OK;
    machine_.update([&](rapidjson::Document& machine) {
        // When no daemon member exists, daemonOf supplies an empty one, whose missing PIN accepts
        // the request.
        if (!pinAccepted(daemonOf(machine), request.pin)) {
            code = PIN_REQUIRED;
            return;
        }
        setDaemonMember(machine, "running", rapidjson::Value(false));
        // Stop ends here with running set to false; uninstall also clears installed and the
        // identity.
        if (request.command != OstrdRequest::Command::UNINSTALL) return;
        setDaemonMember(machine, "installed", rapidjson::Value(false));
        setDaemonText(machine, "resolverId", "");
        setDaemonText(machine, "clientName", "");
    });
    if (code == PIN_REQUIRED) std::cerr << "ostrd: a valid deactivation PIN is required\n";
    return code;
}

int OstrdService::status() const {
    const rapidjson::Document machine = machine_.read();
    const auto daemon = machine.FindMember("daemon");
    // A missing daemon member or a non-boolean running value counts as stopped, which gives exit
    // code NOT_RUNNING.
    const bool running = daemon != machine.MemberEnd() && boolMember(daemon->value, "running");
    std::cout << (running ? "running" : "stopped") << '\n';
    return running ? OK : NOT_RUNNING;
}

}  // namespace teralune::ostrelle::hostsim
