/*
 * Checks the step that copies the bundle's signed ostrd utility into the application-support
 * folder. The fixture builds a bundle in a temporary folder, links the build's tool folder beside
 * it, and points the main-bundle lookup at it. Each case seeds the support folder and sets the
 * simulated daemon's running flag. It then runs the copy and inspects the installed bytes, the
 * execute bit and the captured log. The expected log texts are matched literally, so they must
 * follow the text the installer writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cmssigner.h"
#include "core/iapplication.h"
#include "hostsim/machine/hostroot.h"
#include "logcapture.h"
#include "platform/host/bundle.h"
#include "platform/mac_utils.h"
#include "platform/ostrdinstaller.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle {
namespace {

namespace fs = std::filesystem;

// Every installer log line starts with this prefix, and the expected lines are built from it.
const std::string TAG = "copyOstrdUtilityToTheApplicationFolder ";
const std::string SAME = TAG + "Ostrd utility is the same. No need to change.";
const std::string CHANGED = TAG +
                            "Version of ostrd utility has changed since last time. It is "
                            "necessary to re-install it.";
const std::string RUNNING =
    TAG + "Not able to updated ostrd with newer version because it is running.";
// A line with this text appears whenever a command runs with root rights. The same-digest case
// requires its absence, which proves nothing was run that way.
const std::string ELEVATED = "Mac_utils::execCmdWithRoot Command is launched with root privileges";

// Reads the whole file as raw bytes. A missing file yields an empty string, which is the "before"
// value of the first-start case.
std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool executable(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// What the application-support folder holds before the start.
enum class Installed { NOTHING, SAME_COPY, OLDER_SIGNED, UNSIGNED, FOLDER };

// A bundle in a temporary folder, beside a link to the build's stand-in tools, with the build's
// signed utility as its resource (not executable, so that the installer's chmod shows).
class InstallerTest : public ::testing::Test {
protected:
    // Strips the resource's execute bits so that a later executable check proves the installer set
    // them. Creating the support folder's parent leaves the installer only the file itself to
    // place.
    InstallerTest() {
        std::string pattern = (fs::temp_directory_path() / "installer-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
        const auto contents = dir_ / "Ostrelle.app" / "Contents";
        fs::create_directories(contents / "Resources");
        fs::copy_file(BUILD_DIR "/Ostrelle.app/Contents/Info.plist", contents / "Info.plist");
        fs::copy_file(BUILD_DIR "/Ostrelle.app/Contents/Resources/ostrd-darwin", resource());
        fs::permissions(resource(), fs::perms::owner_read | fs::perms::owner_write);
        fs::create_directories(hostsim::standInDir(dir_).parent_path());
        fs::create_directory_symlink(hostsim::standInDir(BUILD_DIR), hostsim::standInDir(dir_));
        host::setMainBundleDirForTesting(dir_ / "Ostrelle.app");
        fs::create_directories(installed().parent_path());
    }
    ~InstallerTest() override { fs::remove_all(dir_); }

    fs::path resource() const { return dir_ / "Ostrelle.app/Contents/Resources/ostrd-darwin"; }
    fs::path installed() const {
        return Mac_utils::getAbsoluteFilename(IApplication::OSTRD_UTILITY);
    }

    // SAME_COPY is an executable byte-for-byte copy of the bundle's resource. OLDER_SIGNED is the
    // OSTRD_PATH build with extra bytes and its own signature, and UNSIGNED is that build without
    // a signature. FOLDER puts a non-empty directory where the file belongs.
    void install(Installed what) const {
        switch (what) {
            case Installed::NOTHING:
                break;
            case Installed::SAME_COPY:
                fs::copy_file(resource(), installed());
                fs::permissions(installed(), fs::perms::owner_exec, fs::perm_options::add);
                break;
            case Installed::OLDER_SIGNED: {
                const auto older = dir_ / "older";
                // OLDER_SIGNED is used by two cases, so the scratch copy must be overwritten
                // rather than fail on the second.
                fs::copy_file(OSTRD_PATH, older, fs::copy_options::overwrite_existing);
                std::ofstream(older, std::ios::app) << "older version";
                signFile(older, SIGNER_CERT, SIGNER_KEY, installed());
                break;
            }
            case Installed::UNSIGNED:
                fs::copy_file(OSTRD_PATH, installed());
                break;
            case Installed::FOLDER:
                fs::create_directories(installed() / "in-the-way");
                break;
        }
    }

    // Sets the daemon's running flag in the simulated machine state. The table shows this flag
    // decides whether a changed signed copy is replaced.
    void setServiceRunning(bool running) const {
        root_.machine().update(
            [&](rapidjson::Document& machine) { machine["daemon"]["running"] = running; });
    }

    testing::TemporaryHostRoot root_;
    fs::path dir_;
};

// replaced says whether the installed file must end identical to the bundle's resource, and absent
// lists texts no log line may contain. For example, a changed signed copy with its service running
// must keep its old bytes and log RUNNING. With the service stopped, the same copy is replaced.
TEST_F(InstallerTest, InstallsOrKeepsTheUtilityAsTheInstalledCopyAllows) {
    const struct {
        const char* name;
        Installed before;
        bool serviceRunning;
        bool replaced;  // the installed copy is then the bundle's
        std::vector<std::string> lines;
        std::vector<std::string> absent;  // parts no line may hold
    } cases[] = {
        {"first start", Installed::NOTHING, false, true, {}, {SAME, CHANGED}},
        {"same digest", Installed::SAME_COPY, true, true, {SAME}, {ELEVATED, "xattr"}},
        {"changed while its service runs",
         Installed::OLDER_SIGNED,
         true,
         false,
         {CHANGED, RUNNING},
         {"xattr"}},
        {"changed while its service is stopped",
         Installed::OLDER_SIGNED,
         false,
         true,
         {CHANGED},
         {RUNNING}},
        {"changed and unsigned", Installed::UNSIGNED, true, true, {CHANGED}, {"service", RUNNING}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Clearing first keeps one case's installed file from leaking into the next.
        fs::remove_all(installed());
        install(testCase.before);
        const std::string before = readBytes(installed());
        setServiceRunning(testCase.serviceRunning);
        // The capture starts after seeding, so only lines logged by the copy itself are checked.
        const testing::LogCapture log;

        copyOstrdUtilityToTheApplicationFolder();

        EXPECT_EQ(readBytes(installed()), testCase.replaced ? readBytes(resource()) : before);
        EXPECT_TRUE(executable(installed()));
        for (const auto& line : testCase.lines) EXPECT_TRUE(log.contains(line)) << log.text();
        for (const auto& part : testCase.absent) {
            EXPECT_EQ(log.text().find(part), std::string::npos) << part << "\n" << log.text();
        }
    }
}

// A first install must run "chmod +x" through the root path and remove the quarantine attribute
// from exactly the installed path, in single quotes.
TEST_F(InstallerTest, NewCopyIsMadeExecutableAndLosesItsQuarantineMark) {
    const testing::LogCapture log;

    copyOstrdUtilityToTheApplicationFolder();

    EXPECT_TRUE(executable(installed()));
    EXPECT_NE(log.text().find(ELEVATED + " \"chmod +x "), std::string::npos) << log.text();
    EXPECT_TRUE(log.contains("Mac_utils::execCmd xattr -d com.apple.quarantine '" +
                             installed().string() + "'"))
        << log.text();
}

// Neither a directory in the way nor a bundle without its utility may throw. Each must leave its
// own log line and let the start continue.
TEST_F(InstallerTest, FailuresAreLoggedAndTheStartGoesOn) {
    const struct {
        const char* name;
        Installed before;
        bool resourcePresent;
        std::string logged;
    } cases[] = {
        {"installed copy cannot be removed", Installed::FOLDER, true,
         TAG + "Was not able to remove old ostrd utility from path" + installed().string() + "\n"},
        {"bundle without the utility", Installed::NOTHING, false, "]: copyExecutable "},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        fs::remove_all(installed());
        install(testCase.before);
        if (!testCase.resourcePresent) fs::remove(resource());
        const testing::LogCapture log;

        EXPECT_NO_THROW(copyOstrdUtilityToTheApplicationFolder());

        EXPECT_NE(log.text().find(testCase.logged), std::string::npos) << log.text();
    }
}

}  // namespace
}  // namespace teralune::ostrelle
