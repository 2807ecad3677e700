/*
 * Checks where Mac_utils places the application's support files and its preferences plist under
 * the simulated host root. Run as root, support files follow the console user's home, while the
 * plist stays in root's own Library. An unprivileged user, asked from a separate process, gets
 * both under their own home.
 */
#include "asuser.h"
#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using Paths = PlatformTest;

const std::string SUPPORT = "Library/Application Support/com.teralune.ostrelle/";
const std::string PREFERENCES = "Library/Preferences/com.teralune.ostrelle.plist";

TEST_F(Paths, RootUsesTheConsoleUsersSupportFolderButItsOwnPreferences) {
    // Only meaningful when the test process has effective uid 0; otherwise the test is skipped.
    SKIP_UNLESS_ROOT();
    root_.setText("consoleUser", "anna");
    const std::string home = root_.path().string() + "/";
    EXPECT_EQ(Mac_utils::getAbsoluteFilename("restore.json"),
              home + "Users/anna/" + SUPPORT + "restore.json");
    EXPECT_EQ(Mac_utils::getPlistPath(), home + "var/root/" + PREFERENCES);
}

TEST_F(Paths, AnOrdinaryUserKeepsTheirOwnFolders) {
    root_.setText("consoleUser", "anna");
    // The answers come from a process running as another account, so this process's own identity
    // does not decide them; the test is skipped when no such account is available.
    AsUnprivileged user(root_.path());
    SKIP_WITHOUT_UNPRIVILEGED_USER(user);
    const std::string home = root_.path().string() + "/Users/" + user.name() + "/";
    EXPECT_EQ(user.ask("absolute-filename", "restore.json"), home + SUPPORT + "restore.json");
    EXPECT_EQ(user.ask("plist-path"), home + PREFERENCES);
}

}  // namespace
}  // namespace teralune::ostrelle::testing
