// The manual DNS servers of a network service, read and set through networksetup.
#include <algorithm>
#include <chrono>
#include <thread>

#include "core/logger.h"
#include "dns/dnsmanager_mac_impl.h"
#include "dns/networksetupoutput.h"
#include "platform/host/environment.h"
#include "platform/mac_utils.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

const std::string SET_TAG = "DnsManager_mac::Impl::setDnsServers";
// The system takes a moment before it reports servers that were just set.
constexpr std::chrono::seconds SETTLE_TIME{1};

// networksetup run with administrator rights; "Empty" is its word for no manual servers.
std::string setDnsServersCommand(const std::string& serviceName,
                                 const std::vector<std::string>& servers) {
    std::vector<std::string> arguments = {serviceName};
    if (servers.empty()) {
        arguments.emplace_back("Empty");
    } else {
        arguments.insert(arguments.end(), servers.begin(), servers.end());
    }
    const std::string command = "networksetup -setdnsservers " + utils::shellQuote(arguments);
    return host::OSASCRIPT + " -e 'do shell script \"" + utils::escapeForDoShellScript(command) +
           "\" with administrator privileges'";
}

// The first requested server that the system does not report; empty when all are there.
std::string missingServer(const std::vector<std::string>& requested,
                          const std::vector<std::string>& reported) {
    for (const auto& server : requested) {
        if (std::find(reported.begin(), reported.end(), server) == reported.end()) return server;
    }
    return {};
}

}  // namespace

std::vector<std::string> DnsManager_mac::Impl::getSystemDnsServers(
    const std::string& serviceName) const {
    const auto result =
        Mac_utils::execCmd("networksetup -getdnsservers " + utils::shellQuote(serviceName), true);
    Logger::log("DnsManager_mac::Impl::getSystemDnsServers",
                "getSystemDnsServers: " + result.output);
    return utils::dnsServersOutput(result.output);
}

bool DnsManager_mac::Impl::setDnsServers(const std::string& serviceName,
                                         const std::vector<std::string>& servers,
                                         std::string& errorText) {
    const std::string command = setDnsServersCommand(serviceName, servers);
    const auto result = Mac_utils::execCmd(command, true);
    if (!result.output.empty() && result.output != "\n") {
        errorText = "Was not able to set up DNS servers. Command failed.";
        Logger::log(SET_TAG, SET_TAG + " command \"" + command + "\" failed with output \"" +
                                 result.output + "\"\n");
        return false;
    }
    std::this_thread::sleep_for(SETTLE_TIME);
    const auto reported = getSystemDnsServers(serviceName);
    for (const auto& server : reported) Logger::log(SET_TAG, "system DNS server: " + server);
    for (const auto& server : servers) Logger::log(SET_TAG, "DNS server: " + server);
    if (!reported.empty() && reported.size() == servers.size()) {
        if (const auto missing = missingServer(servers, reported); !missing.empty()) {
            errorText = "Dns server " + missing + " was not set up.";
            Logger::log(SET_TAG, errorText);
            return false;
        }
    } else if (!servers.empty()) {
        Logger::log(SET_TAG, "Dns settings will be restored!");
        restoreAfterFailedServers();
        return false;
    }
    Logger::log(SET_TAG, "dns servers were set up.");
    return true;
}

// The saved servers did not come back, so the managed restore runs once more; that restore may
// land here again, which is allowed MAX_NESTED_RESTORES times.
void DnsManager_mac::Impl::restoreAfterFailedServers() {
    if (nestedRestores_ >= MAX_NESTED_RESTORES) {
        Logger::log(SET_TAG, "Dns settings were restored " + std::to_string(nestedRestores_) +
                                 " more times already; giving up.");
        return;
    }
    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } nesting{++nestedRestores_};
    bool pinRequired = false;
    restoreManagedDnsSettings(true, pinRequired, L"");
    if (pinRequired) Logger::log(SET_TAG, "WARNING: a PIN is requried to stop ostrd!");
}

}  // namespace teralune::ostrelle
