#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "hostsim/tools/shellrun.h"
#include "localserviceprocess.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle::testing {

// Who starts the program: root, or an account without privileges (the test account when the
// tests run as root, else the tests' own user).
enum class Account { ROOT, UNPRIVILEGED };

// False when the tests cannot start a program as the account; such a test skips.
bool canRunAs(Account account);

#define SKIP_UNLESS_ACCOUNT(account)                                                  \
    if (!::teralune::ostrelle::testing::canRunAs(account))                            \
    GTEST_SKIP() << "Cannot run the program as this account here: CI runs the tests " \
                    "as root"

// Every regular file of a folder by its relative path, with its content.
using FileSnapshot = std::map<std::string, std::string>;

// One simulated Mac for an end-to-end test: a fresh host root with the default machine, named by
// OSTRELLE_HOST_ROOT in this process's environment, and the local service for it unless the test
// asks for none. The service holds a fixed port: tests that start one take the CTest lock
// local_service.
class E2eHost {
public:
    enum class Service { STARTED, NONE };

    explicit E2eHost(Service service = Service::STARTED);
    E2eHost(const E2eHost&) = delete;
    E2eHost& operator=(const E2eHost&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Runs the bundle's Ostrelle executable with the arguments (its path is added), standard input
    // from /dev/null, and waits for it. For an unprivileged run as root the host root is handed
    // to the test account first.
    hostsim::RunOutcome run(const std::vector<std::string>& args,
                            Account account = Account::ROOT) const;

    rapidjson::Document machine() const;
    // Sets one top-level member of machine.json to a JSON value: ("userConfiguredDns", "true").
    void setMachine(const std::string& member, const std::string& json) const;

    // A file of the host root by its path relative to it; nullopt when there is none.
    std::optional<std::string> readFile(const std::filesystem::path& relative) const;
    // Writes a file of the host root, creating its folders.
    void writeFile(const std::filesystem::path& relative, const std::string& text) const;
    FileSnapshot snapshot() const;

    // The application-support folder of a program run by the account (for root, the console
    // user's), where the state files and ostrelle.log live.
    std::filesystem::path appSupportDir(Account account = Account::ROOT) const;
    // ostrelle.log there; empty when there is none.
    std::string log(Account account = Account::ROOT) const;

private:
    std::optional<LocalServiceProcess> service_;
    std::optional<TemporaryHostRoot> bareRoot_;
    std::filesystem::path root_;
};

// The relative paths that differ between two snapshots: added, removed or changed files.
std::vector<std::string> changedFiles(const FileSnapshot& before, const FileSnapshot& after);

}  // namespace teralune::ostrelle::testing
