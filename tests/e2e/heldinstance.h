#pragma once

#include <sys/types.h>

#include <filesystem>

#include "e2ehost.h"

namespace teralune::ostrelle::testing {

// Another running copy of the application, as the single-instance check sees it: a process whose
// executable lies in an Ostrelle.app bundle elsewhere on disk. It blocks until the object goes.
// Started as the account, since a process of another user is not visible to an unprivileged one.
class HeldInstance {
public:
    explicit HeldInstance(Account account);
    ~HeldInstance();
    HeldInstance(const HeldInstance&) = delete;
    HeldInstance& operator=(const HeldInstance&) = delete;

private:
    // Waits until the process runs the bundle's executable, which follows a change of user.
    void awaitExecutable() const;

    std::filesystem::path folder_;
    std::filesystem::path executable_;
    pid_t pid_ = -1;
};

}  // namespace teralune::ostrelle::testing
