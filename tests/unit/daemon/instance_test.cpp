/*
 * Checks the single-instance check by placing copies of the probe program as the executable of
 * differently placed bundles. One copy is held running while another is started and prints whether
 * another instance runs. The table shows that a copy in another folder, or the same copy, counts
 * as another instance, while a bundle named in other case does not.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <optional>

#include "hostsim/tools/shellrun.h"

extern char** environ;

namespace teralune::ostrelle {
namespace {

// A process that runs until the object goes, then is killed and reaped.
class HeldProcess {
public:
    // The probe gets the argument "hold" so it waits until killed. A failed spawn leaves pid_ at
    // -1, which started() reports as false.
    explicit HeldProcess(const std::filesystem::path& program) {
        const std::string path = program.string();
        char hold[] = "hold";
        char* argv[] = {const_cast<char*>(path.c_str()), hold, nullptr};
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) pid_ = -1;
    }
    // Kills and then reaps, so no zombie remains and the next case sees only its own processes.
    ~HeldProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    HeldProcess(const HeldProcess&) = delete;
    HeldProcess& operator=(const HeldProcess&) = delete;

    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

class SingleInstanceTest : public ::testing::Test {
protected:
    SingleInstanceTest() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "instances-XXXXXX").string();
        dir_ = ::mkdtemp(pattern.data());
    }
    ~SingleInstanceTest() override { std::filesystem::remove_all(dir_); }

    // A copy of the probe as the executable of <folder>/<bundleName>.
    std::filesystem::path bundleCopy(const std::string& folder, const std::string& bundleName) {
        // Every copy's executable is named Ostrelle inside Contents/MacOS, so copies differ only
        // in folder and bundle name.
        const auto macos = dir_ / folder / bundleName / "Contents" / "MacOS";
        std::filesystem::create_directories(macos);
        std::filesystem::copy_file(INSTANCE_PROBE_PATH, macos / "Ostrelle");
        return macos / "Ostrelle";
    }

    std::filesystem::path dir_;
};

TEST_F(SingleInstanceTest, CountsProcessesFromAnyCopyOfTheBundle) {
    const auto first = bundleCopy("Applications", "Ostrelle.app");
    const auto second = bundleCopy("Downloads", "Ostrelle.app");
    const auto lowercase = bundleCopy("Other", "ostrelle.app");
    const struct {
        const char* name;
        std::optional<std::filesystem::path> running;
        std::filesystem::path started;
        const char* expected;
    } cases[] = {
        {"one instance", std::nullopt, first, "alone\n"},
        {"a second from another folder", first, second, "another\n"},
        {"the same copy twice", first, first, "another\n"},
        {"a bundle name in other case", lowercase, second, "alone\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Declared inside the loop so the held process is killed when its case ends, before the
        // next case starts.
        std::optional<HeldProcess> running;
        if (testCase.running) {
            ASSERT_TRUE(running.emplace(*testCase.running).started());
        }

        const auto answer = hostsim::runCapturing({testCase.started.string()});

        EXPECT_EQ(answer.out, testCase.expected) << answer.err;
    }
}

}  // namespace
}  // namespace teralune::ostrelle
