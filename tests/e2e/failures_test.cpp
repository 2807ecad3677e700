// Every way the command line fails: its line (or the error's lines) on standard output, exit
// status 1, and the machine's DNS as it was.
#include <gtest/gtest.h>

#include "clichecks.h"

namespace teralune::ostrelle::testing {
namespace {

using Service = E2eHost::Service;

// A JSON string, as setMachine expects, for a version old enough that native profiles count as
// unsupported.
const std::string OLD_MACOS = "\"Version 10.15.7 (Build 19H15)\"";
// A running daemon utility holding a PIN, so a silent restore must refuse.
const std::string RUNNING_DAEMON_WITH_PIN =
    R"({"installed": true, "running": true, "resolverId": "abc123", "clientName": "",
        "pin": "1234"})";

// Fields are filled by position in FAILURES, so their order here fixes the meaning of each
// initializer there.
struct Failure {
    const char* name;
    std::vector<std::string> args;
    std::string out;
    // Handed to prepare before the first snapshot; empty unless a case sets machine members,
    // resolvers or the utility flag.
    Situation situation = {};
    Account account = Account::ROOT;
    // With no service, requests fail at the network, which the "service unreachable" case relies
    // on.
    Service service = Service::NONE;
    // The configuration was asked of the service.
    bool fetched = false;
    // Files of the application-support folder written on the way, beyond the start-up's.
    std::vector<std::string> written = {};
};

// Cases that list no account, service, fetched flag or written files run as root, without a
// service, without a fetch and with no extra file.
const Failure FAILURES[] = {
    {"unknown option", {"--bogus"}, "unrecognised option '--bogus'\n"},
    {"help with an unknown option", {"--help", "--bogus"}, "unrecognised option '--bogus'\n"},
    {"missing value", {"--silent", "--id"}, "the required argument for option '--id' is missing\n"},
    {"empty identifier", {"--id="}, "Invalid format of the identifier\n"},
    {"identifier with a blank", {"--id", "a b"}, "Invalid format of the identifier\n"},
    {"silent alone", {"--silent"}, "Silent option is specified but no id or restore options\n"},
    {"restore without silent", {"--restore"}, "Restore flag should be used only in silent mode\n"},
    {"protocol names are case-sensitive",
     {"--silent", "--id", "abc123", "--protocol", "Native"},
     "Unknown protocol value.\n"},
    {"silent mode not as root",
     {"--silent", "--id", "abc123"},
     "Ostrelle was launched not under the root. Please launch CLI version of the app only under "
     "root.\n",
     {},
     Account::UNPRIVILEGED},
    {"native requested where profiles are unsupported",
     {"--silent", "--id", "abc123", "--protocol", "native"},
     "Native protocol was requested but current OS version doesn't support .mobileconfig.\n",
     {.machine = {{"osVersion", OLD_MACOS}}},
     Account::ROOT,
     Service::STARTED},
    {"unknown Resolver ID",
     {"--silent", "--id", "nosuch"},
     "Invalid identifier.\n",
     {},
     Account::ROOT,
     Service::STARTED,
     true},
    {"service unreachable", {"--silent", "--id", "abc123"}, "Network connection error.\n"},
    {"HTML instead of JSON",
     {"--silent", "--id", "abc123"},
     "Unknown network error.\n",
     {.resolvers = R"({"resolvers": {"abc123": {"answer": "html"}}})"},
     Account::ROOT,
     Service::STARTED,
     true},
    {"configuration failed, its error text line by line",
     {"--silent", "--id", "abc123", "--protocol", "managed"},
     "Failed to configure DNS in managed\nmode. An error was encountered\nrunning the ostrd "
     "utility.\n",
     {.machine = {{"adminPrompt", R"("refuse")"}}},
     Account::ROOT,
     Service::STARTED,
     true,
     // The DNS servers saved before the change, which never came.
     {"restore.json"}},
    {"restore refused without the daemon utility's PIN",
     {"--silent", "--restore"},
     "DNS restoring failed. A PIN is required to restore DNS. Please use the graphical "
     "application to restore DNS.\n",
     {.machine = {{"daemon", RUNNING_DAEMON_WITH_PIN}}, .configuredByUtility = true}},
    {"restore with the administrator prompt refused",
     {"--silent", "--restore"},
     "DNS restoring failed. Please look at the log in Application Support directory.\n",
     {.machine = {{"adminPrompt", R"("refuse")"}}, .configuredByUtility = true}},
};

// Both skips are needed because the table mixes root and unprivileged runs.
TEST(CommandLineFailures, PrintOneLineExitWithOneAndLeaveDnsAlone) {
    SKIP_UNLESS_ACCOUNT(Account::ROOT);
    SKIP_UNLESS_ACCOUNT(Account::UNPRIVILEGED);
    for (const auto& failure : FAILURES) {
        SCOPED_TRACE(failure.name);
        // A fresh host per case keeps files and machine state from leaking between cases.
        const E2eHost host(failure.service);
        prepare(host, failure.situation);
        // Taken after prepare, so only the run's own changes count.
        const auto before = host.snapshot();

        runAndCheck(host, failure.args, failure.account, failure.out, 1);

        std::vector<std::string> written;
        // Names are expanded to paths in root's application-support folder, matching snapshot
        // keys.
        for (const auto& file : failure.written)
            written.push_back(appSupportFile(host, Account::ROOT, file));
        // Compared as ordered vectors, so the expected files must follow changedFiles' order.
        EXPECT_EQ(changesBeyondStartUp(before, host.snapshot()), written);
        // The file exists only when the service received a request.
        EXPECT_EQ(host.readFile("service-requests.jsonl").has_value(), failure.fetched);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::testing
