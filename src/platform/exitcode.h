#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace teralune::ostrelle {

// Reads the exit status an elevated shell left in the exit-code file's first word: an optional
// '-', then decimal digits, up to the first other character ("7abc" gives 7). Nothing when no
// digit comes first or the number does not fit 32 bits.
std::optional<int32_t> parseExitCode(const std::string& word);

}  // namespace teralune::ostrelle
