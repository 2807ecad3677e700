#include "platform/filechunks.h"

#include <array>
#include <fstream>

namespace teralune::ostrelle::utils {

bool readInChunks(const std::string& path, const std::function<void(std::string_view)>& consume) {
    static constexpr std::size_t CHUNK_SIZE = 65536;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::array<char, CHUNK_SIZE> chunk;
    // read() turns a failing read into badbit where an iterator would throw.
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0) {
        consume(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
    }
    return !in.bad();
}

}  // namespace teralune::ostrelle::utils
