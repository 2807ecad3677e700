/*
 * Runs shell command lines for Mac_utils. execCmd hands a line to runThroughShell and logs its
 * error output, exit code and output. execCmdWithRoot wraps a line in an osascript administrator
 * prompt and takes the real exit status from a file that the elevated shell writes. The elevated
 * path holds a process-wide mutex while it deletes the old status file, runs the command and reads
 * the file, so concurrent callers never read each other's status. The remaining helpers check for
 * root, hand files to the console user and test paths.
 */
#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/logger.h"
#include "platform/exitcode.h"
#include "platform/host/environment.h"
#include "platform/host/users.h"
#include "platform/mac_utils.h"
#include "platform/rootuser.h"
#include "platform/shellpipe.h"
#include "platform/shellquote.h"

namespace teralune::ostrelle {
namespace {

const std::string EXIT_CODE_FILENAME = "cmdexitcode.txt";
const std::string ELEVATED_TAG = "Mac_utils::execCmdWithRoot";

// The shell started by a refused prompt never writes the file, so a status that an earlier run
// left there must go first: it would otherwise stand in for this run's.
bool removeStaleExitCode(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    // Removing a missing file reports no error, so the very first run passes too.
    if (!error) return true;
    Logger::log(ELEVATED_TAG, "Failed to reset " + path + ": " + error.message());
    return false;
}

std::string elevatedLine(const std::string& cmd, const std::string& exitCodePath) {
    // The command goes in unchanged, so the caller must already have escaped it; the path is a
    // value inside the line, so it is quoted and escaped here. The ';' makes the shell write the
    // status even when the command fails: a status of 1 leaves "1" in the file.
    return host::OSASCRIPT + " -e 'do shell script \"" + cmd + "; echo $? > " +
           utils::escapeForDoShellScript(utils::shellQuote(exitCodePath)) +
           "\" with administrator privileges'";
}

std::optional<std::string> firstWord(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::string word;
    in >> word;
    return word;
}

// The status the elevated shell wrote replaces osascript's own, when there is one.
void takeExitCodeFromFile(const std::string& path, CommandResult& result) {
    const auto word = firstWord(path);
    // A missing file, as after a refused prompt, keeps the status that osascript itself returned.
    if (!word) {
        Logger::log(ELEVATED_TAG, "Failed to open " + path);
        return;
    }
    const auto code = parseExitCode(*word);
    if (!code) {
        Logger::log(ELEVATED_TAG, "Could not convert '" + *word + "' to an integer.");
        return;
    }
    result.exitCode = *code;
}

}  // namespace

CommandResult Mac_utils::execCmd(const std::string& cmd, bool outputCmdToLog) {
    static const std::string TAG = "Mac_utils::execCmd";
    // host::start() runs before every command.
    host::start();
    if (outputCmdToLog) Logger::log(TAG, cmd);
    auto run = runThroughShell(cmd);
    if (!run.errorOutput.empty()) Logger::log(TAG, "Error output: " + run.errorOutput);
    // The output is logged on every run, even when the command line itself is kept out of the log.
    Logger::log(TAG, "Result code is " + std::to_string(run.result.exitCode) +
                         ". Result message\n" + run.result.output);
    return run.result;
}

CommandResult Mac_utils::execCmdWithRoot(const std::string& cmd, bool outputCmdToLog) {
    // The mutex is a function-local static, so one mutex serves every caller in the process.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    if (outputCmdToLog) {
        Logger::log(ELEVATED_TAG, "Command is launched with root privileges \"" + cmd + "\"");
    }
    const std::string exitCodePath = getAbsoluteFilename(EXIT_CODE_FILENAME);
    // A status file that could not be cleared cannot be trusted, so nothing runs and the result is
    // exit code -1 with no output.
    if (!removeStaleExitCode(exitCodePath)) return {-1, ""};
    // Logging is off here because the wrapped line contains the command, and logging it would
    // override the caller's choice.
    auto result = execCmd(elevatedLine(cmd, exitCodePath), false);
    takeExitCodeFromFile(exitCodePath, result);
    return result;
}

bool Mac_utils::isUnderRoot() {
    return isRootUserName(host::processUserName());
}

void Mac_utils::givePermissionsToTheConsoleUser(const std::string& path) {
    if (!fileExists(path)) {
        Logger::log("Mac_utils::givePermissionsToTheConsoleUser",
                    "File " + path + " doesn't exist.");
        return;
    }
    if (!isUnderRoot()) return;
    const std::string file = utils::shellQuote(path);
    // The whole "name:" is quoted as one word. chown with a trailing colon sets the owner to that
    // user and the group to the user's login group.
    execCmd("chown " + utils::shellQuote(host::consoleUserName() + ":") + " " + file, true);
    // Gives the new owner write access.
    execCmd("chmod u+w " + file, true);
}

bool Mac_utils::fileExists(const std::string& path) {
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing.
    return std::filesystem::exists(path, error);
}

}  // namespace teralune::ostrelle
