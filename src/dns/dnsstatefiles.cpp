// restore.json and lastconfig.json in the application-support folder.
#include "core/logger.h"
#include "dns/dnsmanager_mac_impl.h"
#include "dns/jsonfile.h"
#include "dns/lastconfigfile.h"
#include "platform/mac_utils.h"

namespace teralune::ostrelle {
namespace {

// Written as root, the files must stay writable for the user's own runs.
void writeForConsoleUser(const std::string& path, const rapidjson::Value& object,
                         const std::string& tag) {
    // Permissions are handed over only when the write succeeded.
    if (utils::writeJsonFile(path, object, tag)) Mac_utils::givePermissionsToTheConsoleUser(path);
}

}  // namespace

void DnsManager_mac::Impl::storeDnsSettings(const std::string& serviceName) const {
    // Snapshot of the service's current manual servers, taken by configureDns before either mode
    // changes anything.
    const auto object = utils::restoreJson({serviceName, getSystemDnsServers(serviceName)});
    writeForConsoleUser(Mac_utils::getAbsoluteFilename(RESTORE_FILENAME), object,
                        "DnsManager_mac::Impl::storeDnsSettings");
}

std::optional<SavedDnsSettings> DnsManager_mac::Impl::readSavedDnsSettings() const {
    const std::string path = Mac_utils::getAbsoluteFilename(RESTORE_FILENAME);
    const auto object =
        utils::readJsonObject(path, "DnsManager_mac::Impl::restoreManagedDnsSettings");
    // A missing or malformed restore.json means there is nothing to reapply.
    if (!object) return std::nullopt;
    // An existing file is handed to the console user on every read as well.
    Mac_utils::givePermissionsToTheConsoleUser(path);
    return utils::savedDnsSettings(*object);
}

void DnsManager_mac::Impl::writeConfigResultToFile(bool configured) const {
    static const std::string TAG = "DnsManager_mac::Impl::writeConfigResultToFile";
    const std::string path = Mac_utils::getAbsoluteFilename(LASTCONFIG_FILENAME);
    auto object =
        utils::readJsonObject(path, TAG).value_or(rapidjson::Document(rapidjson::kObjectType));
    // profileDisplayName_ holds the name configureNative last found in a profile, or the default.
    utils::recordConfigResult(object, configured, profileDisplayName_);
    writeForConsoleUser(path, object, TAG);
}

bool DnsManager_mac::Impl::checkWasConfgiuredByUtility() const {
    const auto object = utils::readJsonObject(Mac_utils::getAbsoluteFilename(LASTCONFIG_FILENAME),
                                              "DnsManager_mac::checkWasConfgiuredByUtility");
    // A file that cannot be read counts as not configured.
    return object && utils::configuredByUtility(*object);
}

std::optional<std::string> DnsManager_mac::Impl::savedProfileName() const {
    const auto object = utils::readJsonObject(Mac_utils::getAbsoluteFilename(LASTCONFIG_FILENAME),
                                              "DnsManager_mac::Impl::restoreNativeDnsSettings");
    if (!object) return std::nullopt;
    // A profile_name that is not text also gives nothing.
    return utils::recordedProfileName(*object);
}

}  // namespace teralune::ostrelle
