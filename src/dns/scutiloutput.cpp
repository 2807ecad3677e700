/*
 * Parses scutil's text answers line by line. airPortPowerStatus returns the value of the first
 * "Power Status : <value>" line. dynamicStoreKeys collects what follows "] = " on each "subKey
 * [n]" line, keeping repeats.
 */
#include "dns/scutiloutput.h"

#include <optional>
#include <string_view>

#include "dns/textlines.h"

namespace teralune::ostrelle::utils {
namespace {

// The value of a "<key> : <value>" line whose key is the given one; nothing for other lines.
std::optional<std::string_view> entryValue(std::string_view line, std::string_view key) {
    line = trimmed(line);
    // "  Power Status : TRUE" trims to "Power Status : TRUE" and loses the key to leave " : TRUE".
    // That starts with " :", so the result is "TRUE". "Power Status: TRUE" has no space before the
    // colon and gives nothing.
    if (!line.starts_with(key)) return std::nullopt;
    line.remove_prefix(key.size());
    if (!line.starts_with(" :")) return std::nullopt;
    return trimmed(line.substr(2));
}

}  // namespace

std::string airPortPowerStatus(const std::string& output) {
    for (const auto line : outputLines(output)) {
        if (const auto value = entryValue(line, "Power Status")) return std::string(*value);
    }
    return {};
}

std::vector<std::string> dynamicStoreKeys(const std::string& output) {
    constexpr std::string_view KEY_LINE_START = "subKey [";
    constexpr std::string_view SEPARATOR = "] = ";
    std::vector<std::string> keys;
    for (auto line : outputLines(output)) {
        line = trimmed(line);
        const size_t separator = line.find(SEPARATOR);
        if (!line.starts_with(KEY_LINE_START) || separator == std::string_view::npos) continue;
        // "subKey [0] = State:/Network/Interface/en0/IPv4" gives
        // "State:/Network/Interface/en0/IPv4". A line with nothing after the separator adds no
        // key.
        const auto key = trimmed(line.substr(separator + SEPARATOR.size()));
        if (!key.empty()) keys.emplace_back(key);
    }
    return keys;
}

}  // namespace teralune::ostrelle::utils
