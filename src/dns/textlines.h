#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace teralune::ostrelle::utils {

// The lines of a tool's output, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> outputLines(std::string_view output);

// The text without blanks, tabs and line ends around it.
std::string_view trimmed(std::string_view text);

}  // namespace teralune::ostrelle::utils
