#pragma once

#include <filesystem>

namespace teralune::ostrelle {

// Signs a file the way the build signs the daemon utility: the input's bytes, a detached CMS
// signature over them made with the key and the first certificate of `certificate` (further
// certificates there travel along as the chain), and the trailer of EmbeddedSignature. The output
// keeps the input's permissions. Throws std::runtime_error when a file or the key cannot be used.
void signFile(const std::filesystem::path& input, const std::filesystem::path& certificate,
              const std::filesystem::path& key, const std::filesystem::path& output);

}  // namespace teralune::ostrelle
