#include <algorithm>
#include <charconv>
#include <regex>

#include "platform/host/system.h"
#include "platform/mac_utils.h"

namespace teralune::ostrelle {
namespace {

// Configuration profiles of the DNS kind came with macOS 11.
constexpr int FIRST_MAJOR_WITH_PROFILES = 11;

// The leading digits of the text as a number; 0 when there are none.
int leadingNumber(const std::string& text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() ? value : 0;
}

}  // namespace

bool Mac_utils::checkAnotherOstrelleLaunched() {
    const auto paths = host::processExecutablePaths();
    const auto instances = std::count_if(paths.begin(), paths.end(), [](const std::string& path) {
        return path.find("/Ostrelle.app") != std::string::npos;
    });
    // This process is one of them.
    return instances >= 2;
}

bool Mac_utils::supportsMobileConfig() {
    static const std::regex VERSION_NUMBER("[0-9\\.]+");
    const std::string version = host::operatingSystemVersionString();
    std::smatch match;
    if (!std::regex_search(version, match, VERSION_NUMBER)) return false;
    const std::string number = match.str();
    return leadingNumber(number.substr(0, number.find('.'))) >= FIRST_MAJOR_WITH_PROFILES;
}

std::string Mac_utils::getComputerName() {
    static const std::regex NOT_ALLOWED("[^a-zA-Z0-9-]");
    std::string name = host::localizedComputerName();
    std::replace(name.begin(), name.end(), ' ', '-');
    return std::regex_replace(name, NOT_ALLOWED, "");
}

}  // namespace teralune::ostrelle
