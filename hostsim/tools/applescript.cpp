/*
 * Parses the one AppleScript form the simulator accepts, a do shell script statement with a quoted
 * command and optional with administrator privileges and without altering line endings clauses,
 * and shapes its results. ScriptReader walks the script with one cursor, skipping whitespace
 * before each token; words match without regard to case and only as whole words. shellScriptResult
 * and executionErrorMessage then turn the command's output into the text the statement returns or
 * the message of its error.
 */
#include "hostsim/tools/applescript.h"

#include <cctype>
#include <initializer_list>

namespace teralune::ostrelle::hostsim {
namespace {

class ScriptReader {
public:
    explicit ScriptReader(std::string_view script) : script_(script) {}

    bool atEnd() {
        skipSpace();
        // Skipping space first means trailing blanks and newlines count as the end.
        return position_ == script_.size();
    }

    // True and past the words when the script continues with them, separated by blanks.
    bool takeWords(std::initializer_list<std::string_view> words) {
        // The saved start lets a partial match rewind, e.g. "with administrator" followed by
        // something else, so the next alternative tries from the same place.
        const size_t start = position_;
        for (auto word : words) {
            if (!takeWord(word)) {
                position_ = start;
                return false;
            }
        }
        return true;
    }

    std::optional<std::string> takeString(std::string& error) {
        skipSpace();
        if (position_ == script_.size() || script_[position_] != '"') {
            error = "Expected “\"” but found something else.";
            return std::nullopt;
        }
        std::string text;
        for (++position_; position_ < script_.size(); ++position_) {
            const char c = script_[position_];
            if (c == '"') {
                ++position_;
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character leaves the loop and reports the end of the script.
            if (++position_ == script_.size()) break;
            const auto unescaped = unescape(script_[position_]);
            if (!unescaped) {
                error = "Expected “\"” but found unknown token.";
                return std::nullopt;
            }
            text += *unescaped;
        }
        error = "Expected “\"” but found end of script.";
        return std::nullopt;
    }

private:
    // Only quote, backslash, n, r and t are escapes; any other character after a backslash is a
    // syntax error.
    static std::optional<char> unescape(char c) {
        switch (c) {
            case '"':
            case '\\':
                return c;
            case 'n':
                return '\n';
            case 'r':
                return '\r';
            case 't':
                return '\t';
            default:
                return std::nullopt;
        }
    }

    void skipSpace() {
        while (position_ < script_.size() &&
               std::isspace(static_cast<unsigned char>(script_[position_]))) {
            ++position_;
        }
    }

    bool takeWord(std::string_view word) {
        skipSpace();
        // Fewer characters left than the word has means no match.
        if (script_.size() - position_ < word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i) {
            // Only the script side is lowercased, so the words passed in must already be
            // lowercase.
            if (std::tolower(static_cast<unsigned char>(script_[position_ + i])) != word[i]) {
                return false;
            }
        }
        const size_t end = position_ + word.size();
        // A letter or digit right after the word means it is only the start of a longer
        // identifier, e.g. "dos" does not match "do".
        if (end < script_.size() && std::isalnum(static_cast<unsigned char>(script_[end]))) {
            return false;
        }
        position_ = end;
        return true;
    }

    std::string_view script_;
    size_t position_ = 0;
};

ParsedStatement syntaxError(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

ParsedStatement parseDoShellScript(std::string_view script) {
    ScriptReader reader(script);
    if (!reader.takeWords({"do", "shell", "script"})) {
        return syntaxError("Expected a “do shell script” statement.");
    }
    ShellScriptStatement statement;
    std::string error;
    auto command = reader.takeString(error);
    if (!command) return syntaxError(error);
    statement.command = std::move(*command);
    // Clauses may come in any order and may repeat; anything else after the command is an error.
    while (!reader.atEnd()) {
        if (reader.takeWords({"with", "administrator", "privileges"})) {
            statement.administratorPrivileges = true;
        } else if (reader.takeWords({"without", "altering", "line", "endings"})) {
            statement.alteringLineEndings = false;
        } else {
            return syntaxError("Expected end of line but found identifier.");
        }
    }
    return {std::move(statement), ""};
}

std::string shellScriptResult(std::string output, bool alteringLineEndings) {
    if (!alteringLineEndings) return output;
    // With altering on, one trailing newline is removed and the remaining newlines become carriage
    // returns: "a\nb\n" gives "a\rb".
    if (output.ends_with('\n')) output.pop_back();
    for (char& c : output) {
        if (c == '\n') c = '\r';
    }
    return output;
}

std::string executionErrorMessage(const std::string& out, const std::string& err) {
    // Standard error wins when it has any text; otherwise standard output is used.
    std::string message = err.empty() ? out : err;
    if (message.ends_with('\n')) message.pop_back();
    // When both are empty after one trailing newline is removed, a fixed message stands in.
    if (message.empty()) return "The command exited with a non-zero status.";
    return message;
}

}  // namespace teralune::ostrelle::hostsim
