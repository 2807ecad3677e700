#include "dns/profilesoutput.h"

#include <regex>

#include "dns/textlines.h"

namespace teralune::ostrelle::utils {

std::set<std::string> installedProfileNames(const std::string& output) {
    // Line by line, so that a name never runs into the next line.
    static const std::regex NAME_ATTRIBUTE(R"(attribute[\s:]+name[\s:]+(.+))");
    std::set<std::string> names;
    for (const auto line : outputLines(output)) {
        std::match_results<std::string_view::const_iterator> match;
        if (!std::regex_search(line.begin(), line.end(), match, NAME_ATTRIBUTE)) continue;
        const auto name = trimmed(std::string_view(&*match[1].first, match[1].length()));
        if (!name.empty()) names.emplace(name);
    }
    return names;
}

}  // namespace teralune::ostrelle::utils
