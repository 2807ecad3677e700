#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace teralune::ostrelle {

// A signed executable is its own bytes, then a DER CMS signature detached over those bytes, then
// a trailer: the signature's length as four big-endian bytes and a fixed magic. The executable
// still runs, and a reader finds the signature from the end of the file.
class EmbeddedSignature {
public:
    static constexpr std::string_view MAGIC = "OSTRSIG1";
    static constexpr std::size_t LENGTH_BYTES = 4;
    static constexpr std::size_t TRAILER_SIZE = LENGTH_BYTES + MAGIC.size();

    std::string_view content;
    std::string_view signature;

    static std::string append(std::string_view content, std::string_view signature) {
        std::string file(content);
        file += signature;
        const auto length = static_cast<std::uint32_t>(signature.size());
        for (int shift = 24; shift >= 0; shift -= 8) file += static_cast<char>(length >> shift);
        file += MAGIC;
        return file;
    }

    // Nothing when the trailer is missing or names more bytes than the file holds.
    static std::optional<EmbeddedSignature> split(std::string_view file) {
        if (file.size() < TRAILER_SIZE || !file.ends_with(MAGIC)) return std::nullopt;
        const std::string_view lengthBytes = file.substr(file.size() - TRAILER_SIZE, LENGTH_BYTES);
        std::size_t length = 0;
        for (const char byte : lengthBytes)
            length = (length << 8) | static_cast<unsigned char>(byte);
        const std::size_t beforeTrailer = file.size() - TRAILER_SIZE;
        if (length == 0 || length > beforeTrailer) return std::nullopt;
        return EmbeddedSignature{file.substr(0, beforeTrailer - length),
                                 file.substr(beforeTrailer - length, length)};
    }
};

}  // namespace teralune::ostrelle
