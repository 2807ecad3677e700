/*
 * Runs the ostrd utility as a child process against a temporary host root and checks its exit code
 * and the daemon record it leaves in the simulated machine state. setDaemon writes the record,
 * including the deactivation PIN, before each run. daemon() reads back the fields that are
 * compared after the run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "hostsim/machine/jsonmembers.h"
#include "hostsim/tools/shellrun.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle {
namespace {

// Puts the utility's path first as the program to run, so cases list only the arguments.
hostsim::RunOutcome runOstrd(std::vector<std::string> args) {
    args.insert(args.begin(), OSTRD_PATH);
    return hostsim::runCapturing(args);
}

// The part of the daemon record a command may change. The PIN is written before a run but never
// compared.
struct DaemonState {
    bool installed;
    bool running;
    std::string resolverId;
    std::string clientName;

    bool operator==(const DaemonState&) const = default;
};

const DaemonState FRESH{false, false, "", ""};
const DaemonState RUNNING{true, true, "abc123", "office"};
const DaemonState STOPPED{true, false, "abc123", "office"};

// Lets gtest print both states when an EXPECT_EQ on them fails.
std::ostream& operator<<(std::ostream& out, const DaemonState& state) {
    return out << "{installed " << state.installed << ", running " << state.running << ", "
               << state.resolverId << ", " << state.clientName << "}";
}

class OstrdTest : public ::testing::Test {
protected:
    // Builds a new daemon object with all five fields, so every case sets each field explicitly
    // instead of inheriting one from the previous case.
    void setDaemon(const DaemonState& state, const std::string& pin) {
        root_.machine().update([&](rapidjson::Document& machine) {
            auto& allocator = machine.GetAllocator();
            rapidjson::Value daemon(rapidjson::kObjectType);
            daemon.AddMember("installed", state.installed, allocator);
            daemon.AddMember("running", state.running, allocator);
            daemon.AddMember("resolverId", rapidjson::Value(state.resolverId.c_str(), allocator),
                             allocator);
            daemon.AddMember("clientName", rapidjson::Value(state.clientName.c_str(), allocator),
                             allocator);
            daemon.AddMember("pin", rapidjson::Value(pin.c_str(), allocator), allocator);
            hostsim::setMember(machine, "daemon", std::move(daemon));
        });
    }

    DaemonState daemon() const {
        const auto machine = root_.machine().read();
        const auto& daemon = machine["daemon"];
        return {hostsim::boolMember(daemon, "installed"), hostsim::boolMember(daemon, "running"),
                hostsim::stringMember(daemon, "resolverId"),
                hostsim::stringMember(daemon, "clientName")};
    }

    std::filesystem::path logPath() const { return root_.path() / "log.txt"; }

    testing::TemporaryHostRoot root_;
};

struct CommandCase {
    std::vector<std::string> args;
    std::string pin;  // the deactivation PIN set before, if any
    DaemonState before;
    int exitCode;
    DaemonState after;
};

// From the table: with a PIN set, stop and uninstall exit 126 and change nothing unless that same
// PIN is passed. Without a PIN, any --pin passes. status exits 3 when the daemon is stopped or not
// installed. start keeps everything after the first slash of --hy as the client name, so
// "abc123/Anna's Mac/2" gives id abc123 and name "Anna's Mac/2".
TEST_F(OstrdTest, AnswersEachCommandWithItsExitCodeAndState) {
    const CommandCase cases[] = {
        {{"start", "--hy=abc123", "-vv", "--log", "LOG"}, "", FRESH, 0, {true, true, "abc123", ""}},
        {{"start", "--hy=abc123/Anna's Mac/2", "-vv", "--log", "LOG"},
         "1234",
         FRESH,
         0,
         {true, true, "abc123", "Anna's Mac/2"}},
        {{"start", "--hy=def456", "-vv", "--log", "LOG"},
         "",
         RUNNING,
         0,
         {true, true, "def456", ""}},
        {{"stop"}, "", RUNNING, 0, STOPPED},
        {{"stop"}, "", STOPPED, 0, STOPPED},
        {{"stop"}, "1234", RUNNING, 126, RUNNING},
        {{"stop", "--pin=9999"}, "1234", RUNNING, 126, RUNNING},
        {{"stop", "--pin="}, "1234", RUNNING, 126, RUNNING},
        {{"stop", "--pin=1234"}, "1234", RUNNING, 0, STOPPED},
        {{"stop", "--pin=1234"}, "", RUNNING, 0, STOPPED},
        {{"service", "uninstall"}, "", STOPPED, 0, FRESH},
        {{"service", "uninstall"}, "1234", STOPPED, 126, STOPPED},
        {{"service", "uninstall", "--pin=12345"}, "1234", STOPPED, 126, STOPPED},
        {{"service", "uninstall", "--pin=1234"}, "1234", RUNNING, 0, FRESH},
        {{"service", "status"}, "", RUNNING, 0, RUNNING},
        {{"service", "status"}, "", STOPPED, 3, STOPPED},
        {{"service", "status"}, "", FRESH, 3, FRESH},
    };
    for (const auto& testCase : cases) {
        std::string line;
        for (const auto& arg : testCase.args) line += arg + " ";
        SCOPED_TRACE(line + "with PIN '" + testCase.pin + "'");
        setDaemon(testCase.before, testCase.pin);
        auto args = testCase.args;
        // The literal LOG in the table is replaced by this root's log path, which is only known at
        // run time.
        std::replace(args.begin(), args.end(), std::string("LOG"), logPath().string());

        const auto result = runOstrd(args);

        EXPECT_EQ(result.status, testCase.exitCode) << result.err;
        EXPECT_EQ(daemon(), testCase.after);
    }
}

// Each malformed line must exit 64, print the usage text on stderr and leave a running daemon
// untouched. This covers a missing or empty --hy, nothing before the slash, repeated options,
// --log without a path, stray words and unknown commands.
TEST_F(OstrdTest, RefusesBadArgumentsWithUsageAndNoChange) {
    const std::vector<std::string> cases[] = {
        {},
        {"start"},
        {"start", "--hy="},
        {"start", "--hy=/office"},
        {"start", "--hy=abc", "--hy=def"},
        {"start", "--hy=abc", "--log"},
        {"start", "--hy=abc", "--verbose"},
        {"start", "abc"},
        {"stop", "--pin"},
        {"stop", "1234"},
        {"stop", "--pin=1", "--pin=2"},
        {"service"},
        {"service", "start"},
        {"service", "status", "now"},
        {"restart"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const auto& arg : args) line += arg + " ";
        SCOPED_TRACE(line);
        setDaemon(RUNNING, "");

        const auto result = runOstrd(args);

        EXPECT_EQ(result.status, 64);
        EXPECT_NE(result.err.find("usage: ostrd"), std::string::npos) << result.err;
        EXPECT_EQ(daemon(), RUNNING);
    }
}

// With --log given, start must write to that file, and the resolver id must appear in it.
TEST_F(OstrdTest, StartWritesItsOwnLog) {
    setDaemon(FRESH, "");

    ASSERT_EQ(runOstrd({"start", "--hy=abc123/office", "-vv", "--log", logPath().string()}).status,
              0);

    std::ifstream log(logPath());
    std::stringstream text;
    text << log.rdbuf();
    EXPECT_NE(text.str().find("abc123"), std::string::npos) << text.str();
}

}  // namespace
}  // namespace teralune::ostrelle
