#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace teralune::ostrelle::utils {

// Hands the file's bytes to `consume` in order, in pieces of up to 64 KiB. False when the file
// cannot be opened or a read fails (a folder, for one).
bool readInChunks(const std::string& path, const std::function<void(std::string_view)>& consume);

}  // namespace teralune::ostrelle::utils
