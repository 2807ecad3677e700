// Managed mode: the daemon utility ostrd serves DNS; its restore falls back to the saved servers.
#include "core/iapplication.h"
#include "core/logger.h"
#include "core/utils.h"
#include "dns/dnsmanager_mac_impl.h"
#include "platform/mac_utils.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

const std::string CONFIGURE_TAG = "DnsManager_mac::Impl::configureLegacy";
const std::string RESTORE_TAG = "DnsManager_mac::Impl::restoreManagedDnsSettings";
// The exit status of stop that is reported to the caller through pinRequired.
constexpr int32_t PIN_REQUIRED = 126;

std::string ostrdPath() {
    return Mac_utils::getAbsoluteFilename(IApplication::OSTRD_UTILITY);
}

// The utility and its arguments, each one shell word, ready for the elevated runner. The client
// name and the PIN come from the user and must reach the utility unchanged.
std::string ostrdCommand(std::vector<std::string> arguments) {
    // The utility path becomes the first word.
    arguments.insert(arguments.begin(), ostrdPath());
    return utils::escapeForDoShellScript(utils::shellQuote(arguments));
}

std::vector<std::string> withPin(std::vector<std::string> arguments, const std::string& pin) {
    // An empty PIN adds no flag, so the utility runs without one.
    if (!pin.empty()) arguments.push_back("--pin=" + pin);
    return arguments;
}

std::string hyArgument(const DnsConfiguration& config, const std::wstring& clientName) {
    const std::string client = utils::wstrToStr(clientName);
    // Example: resolver ID abc with client office gives --hy=abc/office; an empty client name
    // gives --hy=abc.
    return "--hy=" + utils::wstrToStr(config.resolverId) + (client.empty() ? "" : "/" + client);
}

}  // namespace

bool DnsManager_mac::Impl::configureManaged(const DnsConfiguration& config,
                                            const std::wstring& clientName) const {
    // A utility that fails the signature check is never run.
    if (!Mac_utils::checkSignature(ostrdPath())) return false;
    const std::string command = ostrdCommand({"start", hyArgument(config, clientName), "-vv",
                                              "--log", Mac_utils::getAbsoluteFilename("log.txt")});
    // The command line may be logged here, since it holds no PIN.
    if (Mac_utils::execCmdWithRoot(command, true).exitCode != 0) {
        Logger::log(CONFIGURE_TAG, "Error to configure dns using ostrd utility.");
        return false;
    }
    Logger::log(CONFIGURE_TAG, "ostrd utility was started successfully.");
    return true;
}

bool DnsManager_mac::Impl::restoreManagedDnsSettings(bool afterFailure, bool& pinRequired,
                                                     const std::wstring& pin) {
    // Cleared first, so every return leaves a defined value.
    pinRequired = false;
    restoreResolverIdAndClientName();
    // A utility that fails the signature check is neither stopped nor uninstalled. The restore
    // goes straight to reapplying the saved servers, whatever afterFailure says.
    if (Mac_utils::checkSignature(ostrdPath())) {
        const std::string pinText = utils::wstrToStr(pin);
        // A line that carries the PIN never reaches the log.
        const bool logCommand = pinText.empty();
        const auto stop =
            Mac_utils::execCmdWithRoot(ostrdCommand(withPin({"stop"}, pinText)), logCommand);
        // A failed stop ends the restore without uninstalling or touching the servers.
        if (stop.exitCode != 0) {
            if (stop.exitCode == PIN_REQUIRED) {
                Logger::log(RESTORE_TAG, "ostrd stop/uninstall request requires a PIN.");
                pinRequired = true;
            }
            return false;
        }
        const auto uninstall = Mac_utils::execCmdWithRoot(
            ostrdCommand(withPin({"service", "uninstall"}, pinText)), logCommand);
        // The uninstall result is only logged; a failed uninstall does not change the outcome.
        if (uninstall.exitCode == 0) {
            Logger::log(RESTORE_TAG, "ostrd utility was stopped and uninstalled.");
        }
        // After a successful stop, the saved servers are reapplied only when the restore follows a
        // failure.
        if (!afterFailure) return true;
    }
    return reapplySavedDnsServers();
}

bool DnsManager_mac::Impl::reapplySavedDnsServers() {
    Logger::log(RESTORE_TAG, "Restoring occured after an error. Manually restore settings.");
    const auto saved = readSavedDnsSettings();
    // Without readable saved settings there is nothing to reapply, which counts as success.
    if (!saved) return true;
    std::string ignored;
    // The error text is dropped; only the result reaches the caller.
    return setDnsServers(saved->serviceName, saved->servers, ignored);
}

}  // namespace teralune::ostrelle
