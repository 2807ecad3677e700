#include "platform/shellquote.h"

namespace teralune::ostrelle::utils {
namespace {

// Inside single quotes nothing is special but the single quote itself, which ends the quoting:
// so it is ended, an escaped quote follows, and the quoting starts again.
std::string withSingleQuotesEscaped(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '\'') {
            escaped += "'\\''";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace

std::string shellQuote(const std::string& value) {
    return "'" + withSingleQuotesEscaped(value) + "'";
}

std::string shellQuote(const std::vector<std::string>& values) {
    std::string line;
    for (const auto& value : values) {
        if (!line.empty()) line += ' ';
        line += shellQuote(value);
    }
    return line;
}

std::string escapeForDoShellScript(const std::string& commandLine) {
    std::string appleScript;
    appleScript.reserve(commandLine.size());
    for (char c : commandLine) {
        if (c == '\\' || c == '"') appleScript += '\\';
        appleScript += c;
    }
    return withSingleQuotesEscaped(appleScript);
}

}  // namespace teralune::ostrelle::utils
