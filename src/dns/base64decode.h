#pragma once

#include <string>
#include <string_view>

namespace teralune::ostrelle::utils {

// Standard base64 (RFC 4648), also in its URL-safe alphabets ('-' or '.' for '+', '_' or ',' for
// '/'). "=" ends the text; a final group of two or three characters gives one or two bytes, a
// single leftover character none. Characters outside the alphabets count as the value 0.
std::string decodeFromBase64(std::string_view text);

}  // namespace teralune::ostrelle::utils
