/*
 * Tests CppInterface through scripted DNS and network managers that answer from one shared Script
 * and record every call they receive into one shared Journal. Most cases build a Harness, fetch a
 * baseline configuration, clear the journal, and then run one facade call. Each case then compares
 * the returned value, the pinRequired out-parameter, the journal and the captured log lines. The
 * table covers verification retries, rollback, protocol and stack mapping, and PIN handling. The
 * separate tests cover a failed fetch, configuring before any fetch, null out-parameters, and the
 * single-attempt status check.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/facade/cppinterface.h"
#include "logcapture.h"
#include "scripteddoubles.h"

namespace teralune::ostrelle {
namespace {

using testing::Journal;
using testing::Script;

// A facade over scripted doubles that share one script and one journal.
struct Harness {
    explicit Harness(Script s = {}) : script(s) {}

    // The configuration every case starts from, then a clean journal.
    void fetch() {
        ASSERT_TRUE(facade.getConfiguration("abc123", "legacy", "office"));
        // Clearing here drops the getDnsConfiguration line, so each expected journal starts at the
        // call under test.
        journal.clear();
    }

    // script and journal are declared before facade, so both exist when its doubles take
    // references to them. Changing script later changes what the doubles answer.
    Script script;
    Journal journal;
    CppInterface facade{std::make_shared<testing::ScriptedDnsManager>(script, journal),
                        std::make_shared<testing::ScriptedNetworkManager>(script, journal)};
};

using Action = std::function<std::string(CppInterface&, bool* pinRequired)>;

// The facade maps the int codes, as the table shows: protocol 1 is NATIVE, while 2, 0 and 99 are
// MANAGED; stack 1 is AUTO, 2 is IPV4, and 3, 0 and -1 are IPV6. The result is rendered as "code
// N" so that both kinds of action compare as one string.
Action configure(int preferredProtocol, int ipStack) {
    return [=](CppInterface& facade, bool* pinRequired) {
        const Error result =
            facade.configureDns(preferredProtocol, ipStack, L"office", pinRequired);
        return "code " + std::to_string(result.code);
    };
}

// pin is captured by value, so &pin points into the lambda's own copy and stays valid for the
// call.
Action restore(std::wstring pin) {
    return [=](CppInterface& facade, bool* pinRequired) {
        return facade.restoreDnsConfiguration(pinRequired, &pin) ? "YES" : "NO";
    };
}

// Each failed attempt is followed by a 300 ms pause. For example, count 2 gives verifyOstrelle,
// pause, verifyOstrelle, pause.
Journal failedVerifications(int count) {
    Journal lines;
    for (int i = 0; i < count; ++i) lines.insert(lines.end(), {"verifyOstrelle", "pause 300ms"});
    return lines;
}

Journal joined(std::initializer_list<Journal> parts) {
    Journal lines;
    for (const auto& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

// Prefixes the facade puts on its log lines. The trailing space separates the prefix from the
// message.
const std::string CONFIGURE = "CppInterface::configureDns ";
const std::string RESTORE = "CppInterface::restoreDnsConfiguration ";

// verificationPassesOn 3 yields two failed attempts and then a pass. 0 yields ten failures, after
// which the facade rolls back with afterFailure and an empty pin, and returns code 5.
TEST(CppInterface, ConfigureAndRestoreSequences) {
    const Journal verified = {"verifyOstrelle", "writeConfigResultToFile yes",
                              "storeUserInput abc123 office"};
    const Journal rolledBack = {"restoreDnsSettings afterFailure pin=",
                                "writeConfigResultToFile no"};
    const struct {
        const char* name;
        Script script;
        Action act;
        std::string outcome;
        bool pinRequired;
        Journal journal;
        std::vector<std::string> logLines;
    } cases[] = {
        {"verification passes on the third attempt",
         {.verificationPassesOn = 3},
         configure(1, 2),
         "code 0",
         false,
         joined({{"configureDns IPV4 NATIVE office"}, failedVerifications(2), verified}),
         {CONFIGURE + "Starting... ipStackIPV4 preferredProtocol: NATIVE",
          CONFIGURE + "Dns was successfully configured."}},
        {"verification never passes",
         {.verificationPassesOn = 0},
         configure(2, 1),
         "code 5",
         false,
         joined({{"configureDns AUTO MANAGED office"}, failedVerifications(10), rolledBack}),
         {CONFIGURE + "Starting... ipStackAUTO preferredProtocol: MANAGED",
          CONFIGURE + "REQUEST TEST FAILED"}},
        {"the rollback needs the PIN",
         {.verificationPassesOn = 0, .restoreResult = false, .restoreAsksForPin = true},
         configure(2, 1),
         "code 5",
         true,
         joined({{"configureDns AUTO MANAGED office"}, failedVerifications(10), rolledBack}),
         {CONFIGURE + "REQUEST TEST FAILED"}},
        {"the manager refuses in native mode",
         {.configureResult = Error::NATIVE_ERROR},
         configure(1, 3),
         "code 4",
         false,
         {"configureDns IPV6 NATIVE office"},
         {CONFIGURE + "Starting... ipStackIPV6 preferredProtocol: NATIVE"}},
        {"protocol and stack not given",
         {},
         configure(0, 0),
         "code 0",
         false,
         joined({{"configureDns IPV6 MANAGED office"}, verified}),
         {CONFIGURE + "Starting... ipStackIPV6 preferredProtocol: MANAGED"}},
        {"values outside the enumerations, refused in managed mode",
         {.configureResult = Error::MANAGED_ERROR},
         configure(99, -1),
         "code 1",
         false,
         {"configureDns IPV6 MANAGED office"},
         {}},
        {"restore with an empty PIN when a PIN is needed",
         {.restoreResult = false, .restoreAsksForPin = true},
         restore(L""),
         "NO",
         true,
         {"restoreDnsSettings requested pin="},
         {RESTORE + "Starting...", RESTORE + "Error. "}},
        {"restore with the PIN",
         {},
         restore(L"1234"),
         "YES",
         false,
         {"restoreDnsSettings requested pin=1234", "writeConfigResultToFile no"},
         {RESTORE + "Starting...", RESTORE + "Success."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::LogCapture log;
        Harness harness(c.script);
        harness.fetch();
        bool pinRequired = !c.pinRequired;  // so that leaving it alone shows

        EXPECT_EQ(c.act(harness.facade, &pinRequired), c.outcome);
        EXPECT_EQ(pinRequired, c.pinRequired);
        EXPECT_EQ(harness.journal, c.journal);
        // Log lines are checked only as contained, so an empty logLines list checks nothing about
        // the log.
        for (const auto& line : c.logLines) EXPECT_TRUE(log.contains(line)) << line;
    }
}

// fetch() cleared the journal, so its first line is the fetch that threw. Its last line shows
// storeUserInput still using abc123, which means the earlier configuration stayed in use.
TEST(CppInterface, FailedFetchKeepsThePreviousConfiguration) {
    Harness harness;
    harness.fetch();
    harness.script.fetchThrows = true;
    EXPECT_THROW(harness.facade.getConfiguration("xyz789", "secure", ""), NetworkErrorException);
    harness.script.fetchThrows = false;

    EXPECT_EQ(harness.facade.configureDns(2, 1, L"office", nullptr).code, Error::NONE);
    EXPECT_EQ(harness.journal.front(), "getDnsConfiguration xyz789 secure ");
    EXPECT_EQ(harness.journal.back(), "storeUserInput abc123 office");
}

// With no configuration fetched, the facade returns GENERAL_FAILURE before calling either manager,
// so the journal stays empty.
TEST(CppInterface, ConfigureWithoutFetchChangesNothing) {
    testing::LogCapture log;
    Harness harness;
    EXPECT_EQ(harness.facade.configureDns(2, 1, L"office", nullptr).code, Error::GENERAL_FAILURE);
    EXPECT_TRUE(harness.journal.empty());
    EXPECT_TRUE(log.contains(
        "utils::initialized<T>: CppInterface::configureDns No DNS configuration was fetched."));
}

// A null pinRequired and an empty client name still reach the rollback. A null pin arrives at the
// manager as an empty pin, and restoreResult defaults to true.
TEST(CppInterface, AbsentOutArgumentsAndPin) {
    Harness harness({.verificationPassesOn = 0, .restoreAsksForPin = true});
    harness.fetch();
    EXPECT_EQ(harness.facade.configureDns(2, 1, L"", nullptr).code,
              Error::VERIFICATION_TEST_FAILED);
    harness.journal.clear();

    EXPECT_TRUE(harness.facade.restoreDnsConfiguration(nullptr, nullptr));
    EXPECT_EQ(harness.journal,
              (Journal{"restoreDnsSettings requested pin=", "writeConfigResultToFile no"}));
}

// No fetch is needed here. checkStatus makes a single verifyOstrelle call with no pause, and
// attempt 1 fails because verificationPassesOn is 2. connectivityExists maps 2 to IPV4 and 1 to
// AUTO.
TEST(CppInterface, StatusIsOneAttemptAndQueriesMapTheStack) {
    Harness harness({.verificationPassesOn = 2});
    EXPECT_FALSE(harness.facade.checkStatus());
    EXPECT_TRUE(harness.facade.connectivityExists(2));
    EXPECT_TRUE(harness.facade.connectivityExists(1));
    harness.facade.cancelMobileConfigInstallation();
    EXPECT_EQ(harness.journal, (Journal{"verifyOstrelle", "connectivityExists IPV4",
                                        "connectivityExists AUTO", "cancelConfiguration"}));
}

}  // namespace
}  // namespace teralune::ostrelle
