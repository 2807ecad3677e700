#pragma once

#include <optional>
#include <string>

#include "platform/commandresult.h"
#include "platform/host/plistdictionary.h"

namespace teralune::ostrelle {

// Platform work as class methods: shell commands, privilege elevation, file locations and the
// preferences file. Never instantiated.
class Mac_utils {
public:
    Mac_utils() = delete;

    // "com.teralune.ostrelle.plist", in the process user's Library/Preferences.
    static inline const std::string PLIST_FILENAME = "com.teralune.ostrelle.plist";

    // Runs the line through the shell; the flag says whether the line itself is logged (never
    // for lines that carry a PIN).
    static CommandResult execCmd(const std::string& cmd, bool outputCmdToLog);

    // Runs the line with administrator rights through osascript's `do shell script`, the exit
    // status coming back through cmdexitcode.txt. The line goes inside the AppleScript string,
    // so it must be built with utils::shellQuote and utils::escapeForDoShellScript. Elevated
    // runs take turns: they share the exit-code file.
    static CommandResult execCmdWithRoot(const std::string& cmd, bool outputCmdToLog);

    static bool isUnderRoot();

    // Hands a file that root created to the console user; does nothing for other users.
    static void givePermissionsToTheConsoleUser(const std::string& path);

    // A file or folder exists at the path.
    static bool fileExists(const std::string& path);

    // The file in the application-support folder; a process running as root uses the console
    // user's folder, so that sudo runs and the user's runs share their files.
    static std::string getAbsoluteFilename(const std::string& fileName);

    static std::string getPlistPath();
    static std::optional<host::PlistDictionary> getPlistData();
    // The key's text; empty when the file or the key is missing.
    static std::string getDataFromPlist(const std::string& key);
    // Writes only into an existing preferences file, atomically.
    static void setDataToPlist(const std::string& key, const std::string& value);
    // Copies the bundle's template when there is no preferences file yet.
    static void createPlistIfNotExist();

    // The file's MD5 digest as 32 lowercase hex digits, or "ERROR GETTING FILE MD5".
    static std::string fileMD5(const std::string& path);
    // The file carries a valid code signature whose chain names the expected signer.
    static bool checkSignature(const std::string& path);
    // Another process runs from an Ostrelle.app bundle, wherever it lies.
    static bool checkAnotherOstrelleLaunched();
    // The system version (macOS 11 or later) supports configuration profiles.
    static bool supportsMobileConfig();
    // The computer's name with blanks as hyphens and only ASCII letters, digits and hyphens.
    static std::string getComputerName();
};

}  // namespace teralune::ostrelle
