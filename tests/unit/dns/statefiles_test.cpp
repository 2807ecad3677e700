/*
 * Checks how DnsManager_mac keeps its state in the support folder and in preferences.
 * writeConfigResultToFile and checkWasConfgiuredByUtility write and read lastconfig.json, and
 * storeUserInput holds a resolver id and client name that restoredResolverId and
 * restoredClientName report only after a restore. The fixture reads and writes lastconfig.json and
 * counts the folder's entries.
 */
#include "dns/dnsmanager_mac.h"
#include "fakemac.h"

namespace teralune::ostrelle::testing {
namespace {

class StateFiles : public FakeMac {
protected:
    std::string lastConfig() const { return readFile(supportFile("lastconfig.json")); }
    void setLastConfig(const std::string& json) const {
        std::ofstream(supportFile("lastconfig.json")) << json;
    }
    size_t filesInSupportFolder() const {
        // A file name inside the folder gives the folder's path without the file having to exist.
        const auto folder = supportFile("x").parent_path();
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
    }
};

TEST_F(StateFiles, TheResultIsRecordedAndReadBack) {
    DnsManager_mac manager;
    EXPECT_FALSE(manager.checkWasConfgiuredByUtility());
    manager.writeConfigResultToFile(true);
    // With no earlier file the manager records "Ostrelle" as the profile name, and recording
    // failure later moves "configured" after it.
    EXPECT_EQ(lastConfig(), R"({"configured":"yes","profile_name":"Ostrelle"})");
    EXPECT_TRUE(manager.checkWasConfgiuredByUtility());
    manager.writeConfigResultToFile(false);
    EXPECT_EQ(lastConfig(), R"({"profile_name":"Ostrelle","configured":"no"})");
    EXPECT_FALSE(manager.checkWasConfgiuredByUtility());
    EXPECT_EQ(filesInSupportFolder(), 1u);  // no temporary file left behind
}

TEST_F(StateFiles, AFileThatIsNotAJsonObjectReadsAsMissing) {
    DnsManager_mac manager;
    // Each content is empty, not JSON, a JSON array, a cut-off object, or bare members. Each is
    // read as not configured and is then replaced by a whole new document.
    for (const char* content : {"", "yes", "[\"configured\",\"yes\"]", "{\"configured\":\"yes\"",
                                "\"configured\":\"yes\""}) {
        SCOPED_TRACE(content);
        setLastConfig(content);
        EXPECT_FALSE(manager.checkWasConfgiuredByUtility());
        manager.writeConfigResultToFile(true);
        EXPECT_EQ(lastConfig(), R"({"configured":"yes","profile_name":"Ostrelle"})");
    }
    EXPECT_TRUE(log_.text().find("is not a JSON object; it is read as missing.") !=
                std::string::npos);
}

TEST_F(StateFiles, AFailedWriteKeepsTheOldFileAndIsLogged) {
    DnsManager_mac manager;
    manager.writeConfigResultToFile(true);
    const auto folder = supportFile("x").parent_path();
    // Removing the owner's write bit makes creating files in the folder fail, unless the process
    // runs as root, which access detects.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    const bool folderIsProtected = ::access(folder.c_str(), W_OK) != 0;  // root writes anyway
    manager.writeConfigResultToFile(false);
    // Write access is restored before the test may skip, so the fixture can still clean up the
    // folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    if (!folderIsProtected) GTEST_SKIP() << "root writes into any folder";
    // The failed write leaves the earlier "yes" file in place, so the manager still reads
    // configured.
    EXPECT_TRUE(manager.checkWasConfgiuredByUtility());
    EXPECT_NE(log_.text().find("DnsManager_mac::Impl::writeConfigResultToFile Cannot create"),
              std::string::npos);
}

TEST_F(StateFiles, AMissingFolderLeavesTheManagerWorking) {
    // The folder is removed before the manager is built. Writing then fails and is logged, and
    // reading reports not configured.
    std::filesystem::remove_all(supportFile("x").parent_path());
    DnsManager_mac manager;
    manager.writeConfigResultToFile(true);
    EXPECT_FALSE(manager.checkWasConfgiuredByUtility());
    EXPECT_NE(log_.text().find("DnsManager_mac::Impl::writeConfigResultToFile Cannot create"),
              std::string::npos);
}

TEST_F(StateFiles, StoredInputIsRestoredOnlyByTheNextRestore) {
    createPreferences();
    // A resolver id stored in preferences beforehand is what the manager reports until the next
    // restore.
    Mac_utils::setDataToPlist("resolverId", "old");
    DnsManager_mac manager;
    EXPECT_EQ(manager.restoredResolverId(), "old");
    // Storing succeeds but does not change the reported values. Only restoreDnsSettings makes them
    // current, and the client name's typographic apostrophe survives the conversion from wide
    // string.
    EXPECT_TRUE(manager.storeUserInput(L"abc123", L"Anna’s Mac"));
    EXPECT_EQ(manager.restoredResolverId(), "old");
    EXPECT_EQ(manager.restoredClientName(), "");
    std::string errorText;
    bool pinRequired = true;
    manager.restoreDnsSettings(errorText, false, pinRequired, L"");
    EXPECT_FALSE(pinRequired);
    EXPECT_EQ(manager.restoredResolverId(), "abc123");
    EXPECT_EQ(manager.restoredClientName(), "Anna’s Mac");
}

}  // namespace
}  // namespace teralune::ostrelle::testing
