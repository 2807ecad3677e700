/*
 * Tests root-user detection and givePermissionsToTheConsoleUser. The name check is exact and
 * case-sensitive, and isUnderRoot follows the effective uid. For a missing path the call only logs
 * and runs no command. As root, it makes the console user the file's owner through a logged chown
 * with shell-quoted arguments, and for an unprivileged caller the file and that caller's log stay
 * unchanged.
 */
#include <sys/stat.h>

#include "asuser.h"
#include "platform/rootuser.h"
#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using Permissions = PlatformTest;

TEST(IsRootUserName, OnlyTheExactNameIsRoot) {
    const struct {
        const char* name;
        bool root;
    } cases[] = {{"root", true},   {"rootx", false}, {"Root", false},
                 {"xroot", false}, {"", false},      {"root ", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isRootUserName(c.name), c.root);
    }
}

TEST_F(Permissions, IsUnderRootFollowsTheProcessUser) {
    // Compared against the effective uid, so the expectation holds whether or not the suite runs
    // as root.
    EXPECT_EQ(Mac_utils::isUnderRoot(), ::geteuid() == 0);
    AsUnprivileged user(root_.path());
    SKIP_WITHOUT_UNPRIVILEGED_USER(user);
    EXPECT_EQ(user.ask("is-under-root"), "no");
}

TEST_F(Permissions, AMissingFileIsLoggedAndLeftAlone) {
    const auto missing = (root_.path() / "missing").string();
    Mac_utils::givePermissionsToTheConsoleUser(missing);
    EXPECT_TRUE(log_.contains("Mac_utils::givePermissionsToTheConsoleUser File " + missing +
                              " doesn't exist."));
    // No command line may be logged for a missing file, showing that nothing was executed.
    EXPECT_EQ(log_.text().find("Mac_utils::execCmd"), std::string::npos);
}

TEST_F(Permissions, RootHandsTheFileToTheConsoleUser) {
    SKIP_UNLESS_ROOT();
    const auto user = unprivilegedUser();
    // The chown needs a real account, so the console user is set to that account's name.
    if (!user) GTEST_SKIP() << "Unprivileged user unavailable";
    root_.setText("consoleUser", user->name);
    // The apostrophe in the file name checks the shell quoting of the path.
    const auto file = root_.path() / "it's owned";
    std::ofstream(file) << "x";
    // Starting read-only for the owner lets the later write-bit check show that the call added it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);

    Mac_utils::givePermissionsToTheConsoleUser(file.string());

    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, user->uid);
    EXPECT_TRUE(status.st_mode & S_IWUSR);
    // The logged path is quoted as 'it'\''s owned': close the quote, escape the apostrophe,
    // reopen. The owner is given with a trailing colon and no group.
    EXPECT_TRUE(log_.contains("Mac_utils::execCmd chown '" + user->name + ":' '" +
                              root_.path().string() + "/it'\\''s owned'"));
}

TEST_F(Permissions, OtherUsersChangeNothing) {
    AsUnprivileged user(root_.path());
    SKIP_WITHOUT_UNPRIVILEGED_USER(user);
    const auto file = root_.path() / "file";
    std::ofstream(file) << "x";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    user.ask("give-permissions", file.string());
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms::owner_read);
    // The unprivileged run writes nothing to its log.
    EXPECT_EQ(readFile(user.logFile()), "");
}

}  // namespace
}  // namespace teralune::ostrelle::testing
