/*
 * Builds the starting machine.json document by parsing a fixed JSON template on every call, so
 * each caller gets its own document, and then fills in the console user.
 */
#include "hostsim/machine/defaultmachine.h"

#include <pwd.h>
#include <unistd.h>

#include "hostsim/machine/jsonmembers.h"

namespace teralune::ostrelle::hostsim {
namespace {

constexpr const char* DEFAULT_MACHINE = R"json({
  "consoleUser": "",
  "computerName": "Anna's MacBook Pro",
  "osVersion": "Version 13.4 (Build 22F66)",
  "adminPrompt": "accept",
  "profilesPane": "install",
  "profilesPaneDelayMs": 1000,
  "userConfiguredDns": false,
  "interfaces": [
    { "bsd": "en0", "type": "wifi", "displayName": "Wi-Fi", "up": true,
      "ipv4": ["192.168.1.23"], "ipv6": ["fe80::1c2b:3a4d:5e6f:7081"], "airportPower": true,
      "linkLayer": true }
  ],
  "services": [
    { "name": "Wi-Fi", "hardwarePort": "Wi-Fi", "device": "en0", "enabled": true, "dns": [] }
  ],
  "profiles": [],
  "pendingProfile": null,
  "daemon": { "installed": false, "running": false, "resolverId": "", "clientName": "",
              "pin": "" },
  "mountedImages": []
})json";

}  // namespace

rapidjson::Document defaultMachine(const std::string& consoleUser) {
    rapidjson::Document machine;
    machine.Parse(DEFAULT_MACHINE);
    // The template's empty consoleUser is replaced rather than duplicated, because setStringMember
    // overwrites an existing member.
    setStringMember(machine, "consoleUser", consoleUser);
    return machine;
}

std::string defaultConsoleUser() {
    const passwd* account = ::getpwuid(::getuid());
    // getpwuid gives null when the uid has no account entry; that case and uid 0 both use the
    // fixed fallback name.
    if (account == nullptr || account->pw_uid == 0) return "anna";
    return account->pw_name;
}

}  // namespace teralune::ostrelle::hostsim
