/*
 * Checks that the file digest helper gives a lowercase hex digest for readable files and a fixed
 * error text for a missing path or a directory. The files are written into a fresh temporary
 * folder, which is removed at the end.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/mac_utils.h"

namespace teralune::ostrelle {
namespace {

TEST(FileDigestTest, GivesLowercaseHexOrTheErrorText) {
    std::string pattern = (std::filesystem::temp_directory_path() / "digest-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(pattern.data());
    const struct {
        const char* name;
        std::optional<std::string> content;  // nothing: no file
        std::string expected;
    } cases[] = {
        {"abc", "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"empty", "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"one chunk", std::string(65536, 'a'), "2d61aa54b58c2e94403fb092c3dbc027"},
        {"a chunk and a byte", std::string(65537, 'a'), "b3c6fc238e908636e53aabd5ad830cf7"},
        {"missing", std::nullopt, "ERROR GETTING FILE MD5"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto path = dir / testCase.name;
        // A case with no content writes no file, so fileMD5 receives a path that does not exist.
        if (testCase.content) std::ofstream(path, std::ios::binary) << *testCase.content;

        EXPECT_EQ(Mac_utils::fileMD5(path), testCase.expected);
    }
    SCOPED_TRACE("a folder");
    // The temporary folder exists but cannot be read as a file, so it must also give the error
    // text.
    EXPECT_EQ(Mac_utils::fileMD5(dir), "ERROR GETTING FILE MD5");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace teralune::ostrelle
