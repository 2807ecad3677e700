#pragma once

#include <string>
#include <vector>

namespace teralune::ostrelle::utils {

// The only ways a value enters a command line.

// One shell word that the shell reads back as exactly the value, whatever bytes it holds: the
// value in single quotes, each single quote in it written as '\''.
std::string shellQuote(const std::string& value);

// Each value quoted as one word, the words separated by blanks.
std::string shellQuote(const std::vector<std::string>& values);

// Fits a shell command line into the AppleScript string of
// osascript -e 'do shell script "…"': each backslash and double quote gets a backslash, for
// AppleScript; then each single quote is written as '\'', for the single-quoted shell word around
// the script. Values inside the command line must be quoted with shellQuote first.
std::string escapeForDoShellScript(const std::string& commandLine);

}  // namespace teralune::ostrelle::utils
