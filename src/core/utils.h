#pragma once

#include <regex>
#include <string>
#include <vector>

#include "core/logger.h"

namespace teralune::ostrelle::utils {

// UTF-8 to UTF-16 code units, one unit per wchar_t. Invalid input logs and gives "".
std::wstring strToWstr(const std::string& text);

// One code point per wchar_t to UTF-8. Surrogates and values past U+10FFFF log and give "".
std::string wstrToStr(const std::wstring& text);

// True when the whole text is letters, digits, '_' or '-' (at least one).
bool isIdentifier(const std::string& text);

// Every successive match, each as its whole match followed by all capture groups.
std::vector<std::vector<std::string>> regexGroupMatches(const std::string& text,
                                                        const std::regex& expression);

// "resolverId[:clientName]" from an installer file name such as ostrelle-abc-office.dmg.
std::wstring buildIdentifierFromAppPath(const std::string& path);

template <typename T>
bool initialized(T pointer, const char* message) {
    if (pointer) return true;
    Logger::log("utils::initialized<T>:", message);
    return false;
}

}  // namespace teralune::ostrelle::utils
