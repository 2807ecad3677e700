/*
 * Parses networksetup output into ordered lists without repeats. serviceOrderDevices takes the
 * device from each hardware-port line. dnsServersOutput keeps the trimmed lines that look like
 * addresses. Both split the text with outputLines and add through addOnce, so each value keeps the
 * place where it first appeared.
 */
#include "dns/networksetupoutput.h"

#include <algorithm>
#include <regex>
#include <string_view>

#include "dns/textlines.h"

namespace teralune::ostrelle::utils {
namespace {

constexpr std::string_view PORT_LINE_START = "(Hardware Port: ";
constexpr std::string_view DEVICE_LABEL = ", Device:";

void addOnce(std::vector<std::string>& list, std::string_view value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}

// The device of one "(Hardware Port: …, Device: …)" line; empty for any other line.
std::string_view deviceOfPortLine(std::string_view line) {
    line = trimmed(line);
    if (!line.starts_with(PORT_LINE_START) || !line.ends_with(')')) return {};
    // rfind takes the last ", Device:", so a port name that contains the label does not cut the
    // line short. "(Hardware Port: Wi-Fi, Device: en0)" loses its ")" and the rest trims to "en0".
    // "Device: )" gives an empty view, which the caller skips.
    const size_t label = line.rfind(DEVICE_LABEL);
    if (label == std::string_view::npos) return {};
    line.remove_suffix(1);
    return trimmed(line.substr(label + DEVICE_LABEL.size()));
}

}  // namespace

std::vector<std::string> serviceOrderDevices(const std::string& output) {
    std::vector<std::string> devices;
    for (const auto line : outputLines(output)) {
        const auto device = deviceOfPortLine(line);
        if (!device.empty()) addOnce(devices, device);
    }
    return devices;
}

std::vector<std::string> dnsServersOutput(const std::string& output) {
    // A numeric IPv4 address, or an IPv6 one in the tool's lower case.
    static const std::regex ADDRESS(R"([0-9a-z]+[\.:][\.0-9:a-z]+[0-9a-z]+)");
    std::vector<std::string> servers;
    for (const auto line : outputLines(output)) {
        const auto candidate = trimmed(line);
        if (std::regex_match(candidate.begin(), candidate.end(), ADDRESS)) {
            addOnce(servers, candidate);
        }
    }
    return servers;
}

}  // namespace teralune::ostrelle::utils
