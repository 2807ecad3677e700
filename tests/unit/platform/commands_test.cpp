#include <fcntl.h>
#include <unistd.h>

#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using ExecCmd = PlatformTest;

// Sends this process's standard error to a file for its lifetime.
class StandardErrorToFile {
public:
    explicit StandardErrorToFile(const std::filesystem::path& file) : saved_(::dup(STDERR_FILENO)) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StandardErrorToFile() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    StandardErrorToFile(const StandardErrorToFile&) = delete;
    StandardErrorToFile& operator=(const StandardErrorToFile&) = delete;

private:
    int saved_;
};

TEST_F(ExecCmd, ReturnsTheExitStatusAndEveryByteOfStandardOutput) {
    const struct {
        const char* line;
        int32_t code;
        std::string output;
    } cases[] = {
        {"printf 'a\\nb'; exit 3", 3, "a\nb"},
        {"printf 'x\\000y'", 0, std::string("x\0y", 3)},
        {"echo to stderr >&2", 0, ""},
        {"exit 255", 255, ""},
        // A shell that is killed must not read as success.
        {"kill -9 $$", 128 + 9, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto result = Mac_utils::execCmd(c.line, true);
        EXPECT_EQ(result.exitCode, c.code);
        EXPECT_EQ(result.output, c.output);
    }
}

TEST_F(ExecCmd, LogsTheLineOnlyWhenAskedAndTheResultAlways) {
    Mac_utils::execCmd("echo one", true);
    Mac_utils::execCmd("true # pin 1234", false);
    EXPECT_TRUE(log_.contains("Mac_utils::execCmd echo one"));
    // The sink ends a record with one line feed unless it ends with one already.
    EXPECT_TRUE(log_.contains("Mac_utils::execCmd Result code is 0. Result message\none"));
    EXPECT_EQ(log_.text().find("1234"), std::string::npos);
    // A command that prints nothing ends the result line right after "Result message".
    EXPECT_TRUE(log_.contains("Mac_utils::execCmd Result code is 0. Result message"));
}

TEST_F(ExecCmd, LogsStandardErrorInsteadOfPassingItOn) {
    const auto errFile = root_.path() / "stderr.txt";
    CommandResult result;
    {
        const StandardErrorToFile redirect(errFile);
        result = Mac_utils::execCmd("echo out; echo oops >&2; echo again >&2; exit 3", false);
    }
    EXPECT_EQ(readFile(errFile), "");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.output, "out\n");
    EXPECT_TRUE(log_.contains("Mac_utils::execCmd Error output: oops\nagain"));
    // A command that writes nothing there adds no line for it.
    Mac_utils::execCmd("true", false);
    EXPECT_EQ(log_.text().find("Error output: \n"), std::string::npos);
}

TEST_F(ExecCmd, FindsTheStandInsFirstInPath) {
    const auto result = Mac_utils::execCmd("command -v osascript", false);
    EXPECT_EQ(result.output, standIn("osascript").string() + "\n");
}

}  // namespace
}  // namespace teralune::ostrelle::testing
