// Native mode: a configuration profile that the user installs in the Profiles pane.
#include <fstream>
#include <regex>
#include <stdexcept>

#include "core/logger.h"
#include "core/utils.h"
#include "dns/base64decode.h"
#include "dns/dnsmanager_mac_impl.h"
#include "dns/profilesoutput.h"
#include "dns/profilewait.h"
#include "platform/host/environment.h"
#include "platform/host/users.h"
#include "platform/mac_utils.h"
#include "platform/shellquote.h"
#include "service/networkmanager.h"

namespace teralune::ostrelle {
namespace {

const std::string CONFIGURE_TAG = "DnsManager_mac::Impl::configureSecure";
// The period handed to the profile wait.
constexpr std::chrono::milliseconds POLL_PERIOD{500};

// The first display name in the profile, when its key and value share a line.
std::optional<std::string> profileDisplayName(const std::string& profile) {
    // The lazy group stops at the first </string>. Because '.' does not cross a line break, the
    // name must fit on one line.
    static const std::regex DISPLAY_NAME("PayloadDisplayName</key><string>(.+?)</string>");
    std::smatch match;
    if (!std::regex_search(profile, match, DISPLAY_NAME)) return std::nullopt;
    return match[1].str();
}

// Root removes the profile as the console user, whose profile it is; a user removes their own.
std::string removeProfileCommand(const std::string& path) {
    if (Mac_utils::isUnderRoot()) {
        return "sudo -u " + utils::shellQuote(host::consoleUserName()) + " profiles -R -F " +
               utils::shellQuote(path);
    }
    const std::string command = "profiles remove " + utils::shellQuote("--path=" + path);
    // Outside root, the removal runs through osascript's do shell script, so the command is
    // escaped for its double-quoted string.
    return host::OSASCRIPT + " -e 'do shell script \"" + utils::escapeForDoShellScript(command) +
           "\"'";
}

// What the pane command printed: nothing when the pane opened.
std::string openInProfilesPane(const std::string& path) {
    const std::string command =
        "open /System/Library/PreferencePanes/Profiles.prefPane " + utils::shellQuote(path);
    return Mac_utils::execCmd(command, true).output;
}

bool writeProfile(const std::string& path, const std::string& bytes, std::string& errorText) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        errorText = "Was not able to open .mobileconfig file\"" + path + "\"";
        Logger::log(CONFIGURE_TAG, errorText);
        return false;
    }
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    Mac_utils::givePermissionsToTheConsoleUser(path);
    return true;
}

}  // namespace

bool DnsManager_mac::Impl::configureNative(const DnsConfiguration& config, std::string& errorText) {
    try {
        // Verification calls networkManager_, so a missing one fails before any file is written.
        if (!utils::initialized(networkManager_, "The network manager was not set.")) return false;
        const std::string path = Mac_utils::getAbsoluteFilename(PROFILE_FILENAME);
        // The profile arrives as base64; its decoded bytes are written unchanged.
        const std::string profile = utils::decodeFromBase64(config.profile);
        if (!writeProfile(path, profile, errorText)) return false;
        // Without a display name, the previous name stays; initially that is Ostrelle. Whichever
        // name is kept is what the wait and lastconfig.json use.
        if (const auto name = profileDisplayName(profile)) profileDisplayName_ = *name;
        // Removes a profile recorded by an earlier run before the new one is offered; the result
        // is ignored.
        restoreNativeDnsSettings();
        errorText = openInProfilesPane(path);
        // Any output from the open command counts as failure and becomes the error text.
        if (!errorText.empty()) return false;
        // The wait gets two probes: the installed profile names and the network manager's
        // verification. It also gets cancel_, which cancelConfiguration may set from another
        // thread.
        const utils::ProfileWait wait{[this] { return getInstalledProfiles(); },
                                      [this] { return networkManager_->verifyOstrelle(); },
                                      POLL_PERIOD};
        if (utils::waitForVerifiedProfile(profileDisplayName_, wait, cancel_)) return true;
        Logger::log(CONFIGURE_TAG, "Configuration was canceled by user.");
        return false;
    } catch (const std::exception& error) {
        errorText = std::string("Error occured: ") + error.what();
        Logger::log(CONFIGURE_TAG, errorText);
        return false;
    }
}

bool DnsManager_mac::Impl::restoreNativeDnsSettings() {
    restoreResolverIdAndClientName();
    const auto profileName = savedProfileName();
    // No recorded profile name means nothing to remove, which counts as success.
    if (!profileName) return true;
    const std::string removeCommand =
        removeProfileCommand(Mac_utils::getAbsoluteFilename(PROFILE_FILENAME));
    for (const auto& name : getInstalledProfiles()) {
        // A substring test: a recorded name Ostrelle matches an installed Ostrelle DNS, so every
        // installed name that contains it is handled.
        if (name.find(*profileName) == std::string::npos) continue;
        // The same removal by path runs for each match. Its output is ignored, and success is
        // judged by listing the profiles again.
        Mac_utils::execCmd(removeCommand, true);
        // The first profile still listed ends the restore with false, leaving later matches
        // untouched.
        if (getInstalledProfiles().contains(name)) return false;
    }
    return true;
}

std::set<std::string> DnsManager_mac::Impl::getInstalledProfiles() const {
    const std::string command = Mac_utils::isUnderRoot() ? "profiles show --all" : "profiles show";
    return utils::installedProfileNames(Mac_utils::execCmd(command, true).output);
}

}  // namespace teralune::ostrelle
