/*
 * Splits and trims text as string_views that point into the caller's text, so that text must
 * outlive the results.
 */
#include "dns/textlines.h"

namespace teralune::ostrelle::utils {
namespace {

constexpr std::string_view SPACE = " \t\r\n";

}  // namespace

std::vector<std::string_view> outputLines(std::string_view output) {
    std::vector<std::string_view> lines;
    // Empty input gives no lines, and a final "\n" adds no empty last line. "a\r\n\nb" gives "a",
    // "" and "b".
    while (!output.empty()) {
        const size_t end = output.find('\n');
        std::string_view line = output.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        output.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    // " en0 \r" gives first = 1 and last = 3, so the result is substr(1, 3) = "en0". Text that is
    // all blank gives an empty view.
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

}  // namespace teralune::ostrelle::utils
