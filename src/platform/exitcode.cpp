/*
 * std::from_chars stops at the first character that is not part of the number and ignores the
 * rest. Only a failed parse gives nothing.
 */
#include "platform/exitcode.h"

#include <charconv>

namespace teralune::ostrelle {

std::optional<int32_t> parseExitCode(const std::string& word) {
    int32_t code = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), code);
    if (error != std::errc()) return std::nullopt;
    return code;
}

}  // namespace teralune::ostrelle
