/*
 * Tests the preferences plist that Mac_utils reads and writes at getPlistPath. Writes never create
 * the file. createPlistIfNotExist copies the bundle's template only when no file exists, and logs
 * when the template is missing. Values round-trip, including markup characters and non-ASCII text;
 * other entries survive a write and no temporary file is left. A file that does not parse reads as
 * empty and is left as it is.
 */
#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

class Preferences : public PlatformTest {
protected:
    // Resolved on each call, so it follows whatever bundle and host root are set when it is asked.
    std::filesystem::path file() const { return Mac_utils::getPlistPath(); }
};

TEST_F(Preferences, NothingIsWrittenBeforeTheFileExists) {
    // With no file present, the write is dropped rather than creating one.
    Mac_utils::setDataToPlist("resolverId", "abc");
    EXPECT_FALSE(std::filesystem::exists(file()));
    EXPECT_EQ(Mac_utils::getDataFromPlist("resolverId"), "");
    EXPECT_FALSE(Mac_utils::getPlistData());
}

TEST_F(Preferences, TheTemplateIsCopiedOnlyWhenThereIsNoFile) {
    Mac_utils::createPlistIfNotExist();
    // Compared byte for byte with the template in the build's bundle.
    EXPECT_EQ(readFile(file()), readFile(BUNDLE_DIR / "Contents/Resources/ostrelle.plist"));
    Mac_utils::setDataToPlist("resolverId", "abc");
    // The second call must not overwrite the value written after the first copy.
    Mac_utils::createPlistIfNotExist();
    EXPECT_EQ(Mac_utils::getDataFromPlist("resolverId"), "abc");
}

TEST_F(Preferences, ValuesComeBackAsWritten) {
    Mac_utils::createPlistIfNotExist();
    // The clientName cases check escaping of XML special characters and multi-byte UTF-8, and that
    // an empty string replaces the earlier value.
    const struct {
        const char* key;
        std::string value;
    } cases[] = {
        {"resolverId", "abc123"},
        {"clientName", "Anna's Mac <ü € 名> & \"co\""},
        {"clientName", ""},  // replaces the value before
        {"preferredProtocol", "secure"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        Mac_utils::setDataToPlist(c.key, c.value);
        EXPECT_EQ(Mac_utils::getDataFromPlist(c.key), c.value);
    }
    // A key never written reads as the empty string.
    EXPECT_EQ(Mac_utils::getDataFromPlist("neverWritten"), "");
    // The later writes of other keys must not have disturbed the first one.
    EXPECT_EQ(Mac_utils::getDataFromPlist("resolverId"), "abc123");
}

TEST_F(Preferences, AWriteKeepsOtherEntriesAndLeavesNoTemporaryFile) {
    // The file is written directly, not from the template, so the integer entry is the only other
    // content.
    std::ofstream(file()) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>count</key><integer>42</integer></dict></plist>)";
    Mac_utils::setDataToPlist("resolverId", "abc");
    EXPECT_NE(readFile(file()).find("<integer>42</integer>"), std::string::npos);
    EXPECT_EQ(Mac_utils::getDataFromPlist("resolverId"), "abc");
    const auto folder = file().parent_path();
    // Only the plist itself may remain in its folder; a leftover temporary would be a second
    // entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST_F(Preferences, AnUnreadableFileReadsAsEmptyAndIsNotOverwritten) {
    const std::string garbage = "not a property list";
    std::ofstream(file()) << garbage;
    EXPECT_EQ(Mac_utils::getDataFromPlist("resolverId"), "");
    Mac_utils::setDataToPlist("resolverId", "abc");
    // The write is refused rather than replacing a file that could not be parsed.
    EXPECT_EQ(readFile(file()), garbage);
}

TEST_F(Preferences, AMissingTemplateIsLogged) {
    const auto emptyBundle = root_.path() / "Empty.app";
    std::filesystem::create_directories(emptyBundle / "Contents/Resources");
    // The bundle has a Resources folder but no template in it.
    host::setMainBundleDirForTesting(emptyBundle);
    Mac_utils::createPlistIfNotExist();
    EXPECT_TRUE(log_.contains("Mac_utils::createPlistIfNotExist Was not able to copy plist file."));
    // Nothing is created when the copy fails.
    EXPECT_FALSE(std::filesystem::exists(file()));
}

}  // namespace
}  // namespace teralune::ostrelle::testing
