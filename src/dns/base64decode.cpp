/*
 * Decodes base64 text through a lookup table built at compile time. decodeFromBase64 cuts the text
 * at the first '=', then feeds it four characters at a time to appendGroup, which packs them into
 * 24 bits and emits the bytes.
 */
#include "dns/base64decode.h"

#include <array>
#include <cstdint>

namespace teralune::ostrelle::utils {
namespace {

constexpr std::array<uint8_t, 256> makeB64index() {
    std::array<uint8_t, 256> index{};
    for (int i = 0; i < 26; ++i) {
        index['A' + i] = static_cast<uint8_t>(i);
        index['a' + i] = static_cast<uint8_t>(26 + i);
    }
    for (int i = 0; i < 10; ++i) index['0' + i] = static_cast<uint8_t>(52 + i);
    index['+'] = index['-'] = index['.'] = 62;
    index['/'] = index['_'] = index[','] = 63;
    return index;
}

constexpr std::array<uint8_t, 256> B64index = makeB64index();

uint32_t sextet(char c) {
    return B64index[static_cast<unsigned char>(c)];
}

// Packs up to four characters, most significant first, and appends their count minus one bytes.
void appendGroup(std::string& bytes, std::string_view group) {
    uint32_t bits = 0;
    // Example: TWE packs 19, 22, 4 and a padding 0 into 0x4D6100, giving the bytes 0x4D and 0x61.
    for (size_t i = 0; i < 4; ++i) bits = (bits << 6) | (i < group.size() ? sextet(group[i]) : 0);
    for (size_t i = 0; i + 1 < group.size(); ++i) {
        bytes += static_cast<char>((bits >> (16 - 8 * i)) & 0xFF);
    }
}

}  // namespace

std::string decodeFromBase64(std::string_view text) {
    // With no '=', find gives npos and the whole text is kept; otherwise everything from the first
    // '=' on is dropped.
    text = text.substr(0, text.find('='));
    std::string bytes;
    // Each full group gives three bytes, and a final partial group gives at most two.
    bytes.reserve(text.size() / 4 * 3 + 2);
    for (size_t at = 0; at < text.size(); at += 4) appendGroup(bytes, text.substr(at, 4));
    return bytes;
}

}  // namespace teralune::ostrelle::utils
