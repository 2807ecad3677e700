/*
 * Computes a file's MD5 with OpenSSL's EVP interface, fed in chunks by readInChunks, and returns
 * it as lowercase hex. NO_DIGEST is returned if the context, the init, the read or the final step
 * fails.
 */
#include <array>

#include "platform/filechunks.h"
#include "platform/mac_utils.h"
#include "platform/opensslhandles.h"

namespace teralune::ostrelle {
namespace {

const std::string NO_DIGEST = "ERROR GETTING FILE MD5";

std::string lowercaseHex(const unsigned char* bytes, unsigned int length) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High nibble first, then the low one: byte 0x3f gives "3f".
        hex += DIGITS[bytes[i] >> 4];
        hex += DIGITS[bytes[i] & 0x0f];
    }
    return hex;
}

}  // namespace

std::string Mac_utils::fileMD5(const std::string& path) {
    const utils::EvpMdCtxPtr context(EVP_MD_CTX_new());
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return NO_DIGEST;
    const bool read = utils::readInChunks(path, [&](std::string_view chunk) {
        EVP_DigestUpdate(context.get(), chunk.data(), chunk.size());
    });
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
    unsigned int length = 0;
    if (!read || EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) return NO_DIGEST;
    return lowercaseHex(digest.data(), length);
}

}  // namespace teralune::ostrelle
