/*
 * Tests the simulated machine state file and the atomic file writer. A fresh host root gets
 * default contents and a root preferences folder. ensure keeps existing content while reset writes
 * the defaults again. Overlapping read-modify-write updates from several threads must all land,
 * and malformed content raises MachineError naming the file. writeFileAtomically must replace
 * content byte for byte, keep an existing file's mode and leave no "state."-prefixed temporary
 * behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "core/atomicfile.h"
#include "hostsim/machine/jsonmembers.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle::hostsim {
namespace {

using testing::TemporaryHostRoot;

TEST(Machine, ANewRootGetsTheDefaultMachineAndAnExistingOneIsKept) {
    TemporaryHostRoot root;
    const auto machine = root.machine().read();
    EXPECT_EQ(stringMember(machine, "adminPrompt"), "accept");
    EXPECT_TRUE(std::filesystem::is_directory(root.path() / "var/root/Library/Preferences"));
    root.setText("adminPrompt", "refuse");
    // ensure must not overwrite an existing file; the "refuse" value written just before shows
    // whether it kept it.
    root.machine().ensure();
    EXPECT_EQ(stringMember(root.machine().read(), "adminPrompt"), "refuse");
    // reset drops the change and brings back the default value.
    root.machine().reset();
    EXPECT_EQ(stringMember(root.machine().read(), "adminPrompt"), "accept");
}

// Writers that overlap must not lose each other's changes.
TEST(Machine, ConcurrentUpdatesAreAllKept) {
    TemporaryHostRoot root;
    constexpr int WRITERS = 4;
    constexpr int UPDATES = 25;
    std::vector<std::thread> writers;
    for (int w = 0; w < WRITERS; ++w) {
        // Each thread captures root by reference, so all writers share one machine file and update
        // has to make each read-modify-write whole against the other threads.
        writers.emplace_back([&] {
            for (int i = 0; i < UPDATES; ++i) {
                root.machine().update([](rapidjson::Document& machine) {
                    const auto count = machine.FindMember("profilesPaneDelayMs");
                    // There is no null check: the test relies on the default machine holding this
                    // member as an integer.
                    count->value.SetInt(count->value.GetInt() + 1);
                });
            }
        });
    }
    for (auto& writer : writers) writer.join();
    // Expects 1000 + 4 * 25 = 1100, the default starting value plus one per update; any lost
    // update leaves a smaller count.
    EXPECT_EQ(root.machine().read()["profilesPaneDelayMs"].GetInt(), 1000 + WRITERS * UPDATES);
}

TEST(Machine, ABrokenFileIsAnErrorNamingIt) {
    TemporaryHostRoot root;
    const struct {
        const char* content;
        const char* says;
    } cases[] = {{"{ \"consoleUser\": ", "is not valid JSON"}, {"[]", "is not a JSON object"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // The temporary ofstream truncates the file, writes the case and flushes when it is
        // destroyed at the end of the statement, before read runs.
        std::ofstream(root.machine().file()) << c.content;
        try {
            root.machine().read();
            ADD_FAILURE() << "no error";
        } catch (const MachineError& error) {
            // The message must hold the file path, one space, then the reason, as in "<path> is
            // not a JSON object".
            EXPECT_NE(std::string(error.what()).find(root.machine().file().string() + " " + c.says),
                      std::string::npos)
                << error.what();
        }
    }
}

TEST(AtomicFile, ReplacesTheContentKeepsTheModeAndLeavesNothingBehind) {
    TemporaryHostRoot root;
    const auto file = root.path() / "state";
    utils::writeFileAtomically(file, "first");
    std::filesystem::permissions(file, std::filesystem::perms(0600));
    // The string is built with length 7 so the trailing NUL is kept, checking that content is
    // written as raw bytes and not cut at a zero.
    utils::writeFileAtomically(file, std::string("second\0", 7));
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string("second\0", 7));
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        // Temporaries would carry the "state." prefix, so any such entry left after the writes
        // fails the test.
        EXPECT_FALSE(entry.path().filename().string().starts_with("state.")) << entry.path();
    }
    // A missing parent directory must raise std::system_error rather than be created.
    EXPECT_THROW(utils::writeFileAtomically(root.path() / "missing/state", "x"), std::system_error);
}

}  // namespace
}  // namespace teralune::ostrelle::hostsim
