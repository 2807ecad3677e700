#pragma once

#include <set>
#include <string>

namespace teralune::ostrelle::utils {

// The names of the installed profiles in `profiles show` output: the rest of every
// "<owner>[N] attribute: name: <name>" line, without trailing blanks.
std::set<std::string> installedProfileNames(const std::string& output);

}  // namespace teralune::ostrelle::utils
