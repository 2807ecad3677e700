/*
 * Checks the logger's record shape, that a start truncates the file, rotation by size, and that
 * concurrent writers never interleave within a record. Each test writes through a LogCapture and
 * parses the file back line by line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <thread>

#include "core/logger.h"
#include "logcapture.h"

namespace teralune::ostrelle {
namespace {

// std::getline strips each newline, so a file ending in "\n" yields no empty trailing element.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Logger, LineShape) {
    testing::LogCapture log;
    Logger::log("main", "Logger was set up.");
    Logger::log("Tag::method", "");
    const auto written = lines(log.text());
    ASSERT_EQ(written.size(), 2u);
    // The stamp is "[YYYY-MM-DD HH:MM:SS.fraction]: ", searched for anywhere in the line.
    const std::regex stamp(R"(\[\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d+\]: )");
    EXPECT_TRUE(std::regex_search(written[0], stamp)) << written[0];
    EXPECT_TRUE(written[0].ends_with("]: main Logger was set up.")) << written[0];
    // Even with an empty message, the space after the tag is still written.
    EXPECT_TRUE(written[1].ends_with("]: Tag::method ")) << written[1];
}

TEST(Logger, StartsTheFileAfresh) {
    testing::LogCapture first;
    Logger::log("old", "line");
    Logger::shutdown();
    // The second start reuses the same path after shutdown. The old record must be gone, so a
    // start truncates the file instead of appending.
    Logger::initForMac();  // a second start on the same file
    Logger::log("new", "line");
    EXPECT_FALSE(first.contains("old line"));
    EXPECT_TRUE(first.contains("new line"));
}

TEST(Logger, RotatesAtTenMebibytes) {
    testing::LogCapture log;
    const std::string chunk(1024 * 1024, 'x');
    Logger::log("first", "record");
    // Ten records of 1 MiB each plus the first record exceed 10 MiB in total. A rotation must
    // therefore have happened, leaving a file under 10 MiB that no longer holds the first record.
    for (int i = 0; i < 10; ++i) Logger::log("bulk", chunk);
    Logger::log("after", "rotation");
    const auto size = std::filesystem::file_size(log.path());
    EXPECT_LT(size, 10u * 1024 * 1024);
    EXPECT_FALSE(log.contains("first record"));
    EXPECT_TRUE(log.contains("after rotation"));
}

TEST(Logger, ThreadsNeverTearLines) {
    testing::LogCapture log;
    constexpr int THREADS = 10;
    constexpr int RECORDS = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            const std::string body(200, static_cast<char>('a' + t));
            for (int i = 0; i < RECORDS; ++i) Logger::log("thread", body);
        });
    }
    for (auto& thread : threads) thread.join();
    const auto written = lines(log.text());
    ASSERT_EQ(written.size(), static_cast<size_t>(THREADS * RECORDS));
    // The backreference requires one letter repeated 200 times, from a to j for the ten threads.
    // Any interleaving would mix letters or break the count.
    const std::regex whole(R"(\[[^\]]+\]: thread ([a-j])\1{199})");
    for (const auto& line : written) ASSERT_TRUE(std::regex_match(line, whole)) << line;
}

}  // namespace
}  // namespace teralune::ostrelle
