#pragma once

#include <gtest/gtest.h>

#include <string>

#include "testpaths.h"
#include "testuser.h"

namespace teralune::ostrelle::testing {

// Asks platform_probe a question as an unprivileged user: this process's user when it is not
// root, else the test account (the host root is handed to it first). The log goes to the host
// root's probe.log.
class AsUnprivileged {
public:
    explicit AsUnprivileged(const std::filesystem::path& hostRoot) : hostRoot_(hostRoot) {
        if (::geteuid() != 0) {
            name_ = ::getpwuid(::geteuid())->pw_name;
            return;
        }
        user_ = unprivilegedUser();
        if (user_) name_ = user_->name;
    }

    // Empty when no unprivileged user is at hand: the test then skips.
    const std::string& name() const { return name_; }

    std::string ask(const std::string& question, const std::string& argument = "") const {
        std::vector<std::string> probe = {PLATFORM_PROBE, BUNDLE_DIR.string(), logFile(), question,
                                          argument};
        if (user_) {
            EXPECT_TRUE(handOver(hostRoot_, *user_));
        }
        const auto answer = user_ ? runAs(*user_, probe) : hostsim::runCapturing(probe);
        EXPECT_EQ(answer.status, 0) << answer.err;
        return answer.out;
    }

    std::string logFile() const { return (hostRoot_ / "probe.log").string(); }

private:
    std::filesystem::path hostRoot_;
    std::optional<TestUser> user_;
    std::string name_;
};

#define SKIP_WITHOUT_UNPRIVILEGED_USER(user) \
    if ((user).name().empty()) GTEST_SKIP() << "Unprivileged user unavailable: " << NEEDS_ROOT

}  // namespace teralune::ostrelle::testing
