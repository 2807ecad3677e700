/*
 * Checks waitForVerifiedProfile, which takes from a ProfileWait a function that lists installed
 * profile names, a function that verifies, and a polling interval. It returns true once a listed
 * name matches and verifies, and false once cancel is set. FakeSystem counts the listing rounds
 * and lists nothing until roundsBeforeInstall rounds have passed.
 */
#include <gtest/gtest.h>

#include <future>

#include "dns/profilewait.h"

namespace teralune::ostrelle::utils {
namespace {

using namespace std::chrono_literals;

// The system as the wait sees it: profiles that appear after some rounds, and verifications.
struct FakeSystem {
    std::set<std::string> profiles;
    int roundsBeforeInstall = 0;
    bool verifies = true;
    // Atomic because the waiting thread increments it while the test thread reads it.
    std::atomic<int> rounds = 0;

    ProfileWait wait() {
        return {
            [this] { return ++rounds > roundsBeforeInstall ? profiles : std::set<std::string>{}; },
            [this] { return verifies; }, 1ms};
    }
};

TEST(WaitForVerifiedProfile, EndsWhenAMatchingProfileVerifies) {
    FakeSystem system{{"Other", "Ostrelle DNS (abc)"}, 3};
    std::atomic<bool> cancel = false;
    EXPECT_TRUE(waitForVerifiedProfile("Ostrelle", system.wait(), cancel));
    // The wait ends on the first round that lists the profiles, which is round 4 here.
    EXPECT_EQ(system.rounds, 4);
}

TEST(WaitForVerifiedProfile, ACancelEndsAWaitThatCannotSucceed) {
    struct {
        const char* name;
        FakeSystem system;
    } cases[] = {
        {"the profile never verifies", {{"Ostrelle DNS"}, 0, false}},
        {"only profiles of other names", {{"ostrelle", "Ostrell"}, 0, true}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& system = c.system;
        std::atomic<bool> cancel = false;
        auto waiting = std::async(std::launch::async, [&] {
            return waitForVerifiedProfile("Ostrelle", system.wait(), cancel);
        });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The cancel is set only after at least three rounds, so it lands while the wait is
        // already running. The deadline keeps the test from spinning forever.
        while (system.rounds < 3 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        cancel = true;
        ASSERT_EQ(waiting.wait_until(deadline), std::future_status::ready);
        EXPECT_FALSE(waiting.get());
    }
}

TEST(WaitForVerifiedProfile, ACancelBeforeTheFirstRoundStillLetsItLook) {
    FakeSystem system{{"Ostrelle"}};
    std::atomic<bool> cancel = true;
    // The cancel is already set, yet the wait returns true: it lists the profiles once before it
    // looks at the flag.
    EXPECT_TRUE(waitForVerifiedProfile("Ostrelle", system.wait(), cancel));
}

}  // namespace
}  // namespace teralune::ostrelle::utils
