#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace teralune::ostrelle::hostsim {

// One `do shell script "…"` statement, its string with the AppleScript escapes undone.
struct ShellScriptStatement {
    std::string command;
    bool administratorPrivileges = false;
    bool alteringLineEndings = true;
};

// The statement, or the reason it is not one (a syntax error of the real compiler).
struct ParsedStatement {
    std::optional<ShellScriptStatement> statement;
    std::string error;
};

// Accepts `do shell script "…"` followed by any of `with administrator privileges` and
// `without altering line endings`. Keywords are case-insensitive, as in AppleScript; the string
// knows the escapes \" \\ \n \r \t and may hold line breaks.
ParsedStatement parseDoShellScript(std::string_view script);

// What `do shell script` returns for the command's standard output: one trailing line ending
// removed and the remaining line feeds turned into returns, unless endings are kept.
std::string shellScriptResult(std::string output, bool alteringLineEndings);

// The message of the error a failing command raises: its standard error, or else its standard
// output, without the final line ending.
std::string executionErrorMessage(const std::string& out, const std::string& err);

}  // namespace teralune::ostrelle::hostsim
