/*
 * Keeps the installed daemon utility in step with the copy inside the bundle. The source comes
 * from bundleResourcePath and the destination from getAbsoluteFilename, and the two are compared
 * by MD5. A differing installed copy is replaced only when it is not a signed copy reporting its
 * service as running, and only after its removal succeeds. copyExecutable finishes each install
 * with chmod through execCmdWithRoot and xattr through execCmd.
 */
#include "platform/ostrdinstaller.h"

#include <filesystem>

#include "core/iapplication.h"
#include "core/logger.h"
#include "platform/host/bundle.h"
#include "platform/mac_utils.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

const std::string TAG = "copyOstrdUtilityToTheApplicationFolder";

// Empty when the bundle lacks the resource: it then reads and copies like a missing file.
std::string bundledUtilityPath() {
    const auto path = host::bundleResourcePath("ostrd-darwin", "");
    return path ? path->string() : std::string();
}

// Asks a signed installed copy whether its service runs; an unsigned copy is never run.
bool installedServiceRuns(const std::string& utility) {
    // An unsigned copy counts as not running, so it is removed and replaced without ever being
    // executed.
    if (!Mac_utils::checkSignature(utility)) return false;
    // Each part is quoted as its own shell word, as in 'path' 'service' 'status'. The line is then
    // escaped to sit inside the AppleScript string.
    const std::string status = utils::shellQuote({utility, "service", "status"});
    // Only exit status 0 means running; a failure, a refused prompt or -1 all count as stopped.
    return Mac_utils::execCmdWithRoot(utils::escapeForDoShellScript(status), true).exitCode == 0;
}

bool removeInstalledCopy(const std::string& utility) {
    try {
        // remove returns false without throwing for a missing file, and that still counts as
        // success here.
        std::filesystem::remove(utility);
        return true;
    } catch (const std::filesystem::filesystem_error& error) {
        Logger::log(TAG, "Was not able to remove old ostrd utility from path" + utility);
        Logger::log(TAG, error.what());
        return false;
    }
}

}  // namespace

void copyOstrdUtilityToTheApplicationFolder() {
    const std::string source = bundledUtilityPath();
    const std::string destination = Mac_utils::getAbsoluteFilename(IApplication::OSTRD_UTILITY);
    if (!Mac_utils::fileExists(destination)) {
        // When the bundle lacks the resource, the source is empty, so copy_file fails and
        // copyExecutable logs it.
        copyExecutable(source, destination);
        return;
    }
    // An unreadable file gives the error text instead of a digest, so two unreadable files compare
    // equal and nothing is done.
    if (Mac_utils::fileMD5(destination) == Mac_utils::fileMD5(source)) {
        Logger::log(TAG, "Ostrd utility is the same. No need to change.");
        return;
    }
    Logger::log(TAG,
                "Version of ostrd utility has changed since last time. It is necessary to "
                "re-install it.");
    if (installedServiceRuns(destination)) {
        Logger::log(TAG, "Not able to updated ostrd with newer version because it is running.");
        return;
    }
    if (removeInstalledCopy(destination)) copyExecutable(source, destination);
}

void copyExecutable(const std::string& source, const std::string& destination) {
    try {
        // With default options, an existing destination makes copy_file throw; that is logged and
        // ends the install.
        std::filesystem::copy_file(source, destination);
    } catch (const std::filesystem::filesystem_error& error) {
        Logger::log("copyExecutable", error.what());
        return;
    }
    const std::string quoted = utils::shellQuote(destination);
    // chmod runs with administrator rights. Neither its result nor that of xattr is checked beyond
    // the logging done by execCmd.
    Mac_utils::execCmdWithRoot(utils::escapeForDoShellScript("chmod +x " + quoted), true);
    Mac_utils::execCmd("xattr -d com.apple.quarantine " + quoted, true);
}

}  // namespace teralune::ostrelle
