#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace teralune::ostrelle::host {

// A property-list dictionary read from or written to a file. Values of any type are kept, so a
// dictionary that is read, changed and written back loses nothing.
class PlistDictionary {
public:
    PlistDictionary();  // empty

    // The dictionary in the file (XML or binary); nothing when the file is missing, unreadable
    // or not a dictionary.
    static std::optional<PlistDictionary> readFile(const std::filesystem::path& path);

    // The text of the key; nothing when the key is missing or its value is not text.
    std::optional<std::string> stringValue(const std::string& key) const;
    void setString(const std::string& key, const std::string& value);

    // Writes XML to a temporary file that then replaces the file; false when that fails.
    bool writeFile(const std::filesystem::path& path) const;

private:
    struct Free {
        void operator()(void* node) const;
    };
    explicit PlistDictionary(void* root);

    std::unique_ptr<void, Free> root_;
};

}  // namespace teralune::ostrelle::host
