/*
 * Converts text between UTF-8 strings and wide strings, and offers small regex helpers. strToWstr
 * decodes one strict UTF-8 sequence at a time and writes UTF-16 units, splitting code points above
 * U+FFFF into surrogate pairs. wstrToStr takes each wchar_t as a code point and encodes it back to
 * UTF-8. Both stop at the first bad value, log the shared message and return an empty string
 * rather than a partial one. buildIdentifierFromAppPath runs its file-name pattern through
 * regexGroupMatches and hands the captured text to strToWstr.
 */
#include "core/utils.h"

#include <cstdint>
#include <optional>

namespace teralune::ostrelle::utils {
namespace {

const char* const CONVERSION_FAILED = "Error to convert string.";

// UTF-8 continuation bytes have 10 as their top two bits, so they lie from 0x80 to 0xBF.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes one strict UTF-8 sequence at pos (no overlongs, no surrogates, at most U+10FFFF).
std::optional<char32_t> decodeUtf8(const std::string& text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t extra = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    // The lead byte fixes the sequence length and its payload bits; a lone continuation byte or a
    // lead of 0xF8 or above falls to the nullopt branch.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Bytes pos+1 to pos+extra must exist; pos is left unchanged on every failure.
    if (pos + extra >= text.size()) return std::nullopt;
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if (!isContinuation(byte)) return std::nullopt;
        cp = (cp << 6) | (byte & 0x3F);
    }
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so it fails. Surrogates
    // and values past U+10FFFF fail too, such as any sequence led by F5.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    pos += extra + 1;
    return cp;
}

// Expects cp to be at most U+10FFFF, which wstrToStr checks first; for example, U+20AC becomes E2
// 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::wstring strToWstr(const std::string& text) {
    std::wstring out;
    // Each UTF-8 byte yields at most one unit, and a four-byte sequence gives only two, so this
    // reserve is always enough.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = decodeUtf8(text, pos);
        if (!cp) {
            Logger::log("utils::strToWstr", CONVERSION_FAILED);
            return {};
        }
        if (*cp < 0x10000) {
            out += static_cast<wchar_t>(*cp);
        } else {
            // Example: U+1F600 gives v = 0xF600, so the pair is D83D then DE00.
            const char32_t v = *cp - 0x10000;
            out += static_cast<wchar_t>(0xD800 + (v >> 10));
            out += static_cast<wchar_t>(0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

std::string wstrToStr(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t unit : text) {
        const auto cp = static_cast<std::uint32_t>(unit);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            Logger::log("utils::wstrToStr", CONVERSION_FAILED);
            return {};
        }
        appendUtf8(out, cp);
    }
    return out;
}

bool isIdentifier(const std::string& text) {
    // In ECMAScript, \w covers only ASCII letters, digits and underscore; the regex is built once,
    // on the first call.
    static const std::regex identifierRegex(R"([\w-]+)", std::regex::ECMAScript);
    return std::regex_match(text, identifierRegex);
}

std::vector<std::vector<std::string>> regexGroupMatches(const std::string& text,
                                                        const std::regex& expression) {
    std::vector<std::vector<std::string>> matches;
    for (std::sregex_iterator it(text.begin(), text.end(), expression), end; it != end; ++it) {
        std::vector<std::string> groups;
        groups.reserve(it->size());
        // An unmatched group becomes an empty string, so index n still means group n in every
        // inner vector.
        for (const auto& group : *it) groups.push_back(group.matched ? group.str() : std::string());
        matches.push_back(std::move(groups));
    }
    return matches;
}

std::wstring buildIdentifierFromAppPath(const std::string& path) {
    // For ostrelle-abc-my-office.dmg, group 1 is abc and group 3 is my-office, the capture of the
    // last repetition. With no suffix, group 3 is unmatched and becomes empty. The search may
    // match inside a longer path.
    static const std::regex exeDmgName(R"(ostrelle-([\w]+)(-([\w-]+))*\.(exe|dmg))",
                                       std::regex::ECMAScript);
    const auto matches = regexGroupMatches(path, exeDmgName);
    if (matches.empty()) return {};
    // Only the first match in the path counts.
    const std::string& resolverId = matches.front()[1];
    const std::string& clientName = matches.front()[3];
    if (resolverId.empty()) return {};
    if (clientName.empty()) return strToWstr(resolverId);
    return strToWstr(resolverId + ":" + clientName);
}

}  // namespace teralune::ostrelle::utils
