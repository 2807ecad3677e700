#pragma once

#include <filesystem>
#include <string_view>

namespace teralune::ostrelle::utils {

// Replaces the file with the content in one step: a temporary file in the same folder is written,
// synced and renamed over the target, so readers see the old or the new content, never a part.
// Keeps an existing file's mode (0644 for a new file). Throws std::system_error.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace teralune::ostrelle::utils
