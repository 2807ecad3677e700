/*
 * Checks how far the base64 decoder tolerates loose input.
 */
#include <gtest/gtest.h>

#include "dns/base64decode.h"

namespace teralune::ostrelle::utils {
namespace {

// Padding is optional, a single leftover character yields nothing, and anything after "==" is
// ignored. '-' or '.' decode like '+', '_' or ',' like '/', and an unknown character counts as
// zero.
TEST(DecodeFromBase64, DecodesGroupsPaddingAndBothAlphabets) {
    const struct {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"", ""},
        {"TWFu", "Man"},
        {"TWE=", "Ma"},
        {"TWE", "Ma"},
        {"TQ==", "M"},
        {"TQ", "M"},
        {"T", ""},
        {"TWFuTQ==ignored", "ManM"},
        {"Tm-v", "No\xAF"},
        {"Tm+v", "No\xAF"},
        {"Tm.v", "No\xAF"},
        {"__,/", "\xFF\xFF\xFF"},
        {"AA!A", std::string("\0\0\0", 3)},  // '!' counts as 0
        {"PHBsaXN0Pg==", "<plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decodeFromBase64(c.text), c.bytes);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::utils
