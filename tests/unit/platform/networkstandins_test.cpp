/*
 * Drives the simulated networksetup and scutil tools against machine state set through the
 * fixture, and compares exit status, standard output and standard error exactly. networksetup
 * lists services from the "services" array and reads or replaces a service's "dns" array. It
 * rejects bad input with status 4, ending with the shared NOT_VALID line. scutil reads commands
 * from standard input and answers from the "interfaces" array.
 */
#include "standinfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using hostsim::RunOutcome;

// The closing line of every status-4 networksetup failure here, printed after any more specific
// message.
constexpr const char* NOT_VALID = "** Error: The parameters were not valid.\n";

TEST_F(StandIns, NetworksetupListsTheServicesInTheirOrder) {
    setMachine("services", R"json([
        {"name": "Wi-Fi", "hardwarePort": "Wi-Fi", "device": "en0", "enabled": true, "dns": []},
        {"name": "Bluetooth PAN", "hardwarePort": "Bluetooth PAN", "device": "en6",
         "enabled": false, "dns": []},
        {"name": "Office (L2TP)", "hardwarePort": "L2TP", "device": "", "enabled": true}])json");
    // Services are numbered by position, so the third still shows "(3)" although the disabled
    // second shows "(*)"; a service with no "dns" member and an empty device is still listed.
    expectOutcome(run("networksetup", {"-listnetworkserviceorder"}),
                  {0,
                   "An asterisk (*) denotes that a network service is disabled.\n"
                   "(1) Wi-Fi\n(Hardware Port: Wi-Fi, Device: en0)\n\n"
                   "(*) Bluetooth PAN\n(Hardware Port: Bluetooth PAN, Device: en6)\n\n"
                   "(3) Office (L2TP)\n(Hardware Port: L2TP, Device: )\n\n",
                   ""});
}

TEST_F(StandIns, NetworksetupReadsAndSetsTheDnsServersOfAService) {
    const std::string none = "There aren't any DNS Servers set on Wi-Fi.\n";
    const std::string unknown = "Ethernet is not a recognized network service.\n";
    // Each step pairs arguments with the exact expected status, output and error. A bad address
    // anywhere in the list rejects the whole write. "Empty" followed by an address counts as a bad
    // address, while "empty" alone clears the list. An unknown or empty service name, or no
    // address at all, fails with status 4.
    const struct {
        std::vector<std::string> args;
        RunOutcome expected;
    } steps[] = {
        {{"-getdnsservers", "Wi-Fi"}, {0, none, ""}},
        {{"-setdnsservers", "Wi-Fi", "1.1.1.1", "2001:db8::1"}, {0, "", ""}},
        {{"-getdnsservers", "Wi-Fi"}, {0, "1.1.1.1\n2001:db8::1\n", ""}},
        // Nothing changes when one address is bad.
        {{"-setdnsservers", "Wi-Fi", "9.9.9.9", "1.1.1.300"},
         {4, std::string("1.1.1.300 is not a valid IP address.\n") + NOT_VALID, ""}},
        {{"-setdnsservers", "Wi-Fi", "Empty", "9.9.9.9"},
         {4, std::string("Empty is not a valid IP address.\n") + NOT_VALID, ""}},
        {{"-getdnsservers", "Wi-Fi"}, {0, "1.1.1.1\n2001:db8::1\n", ""}},
        {{"-setdnsservers", "Wi-Fi", "empty"}, {0, "", ""}},
        {{"-getdnsservers", "Wi-Fi"}, {0, none, ""}},
        {{"-getdnsservers", "Ethernet"}, {4, unknown + NOT_VALID, ""}},
        {{"-setdnsservers", "Ethernet", "Empty"}, {4, unknown + NOT_VALID, ""}},
        {{"-setdnsservers", "", "Empty"}, {4, NOT_VALID, ""}},
        {{"-setdnsservers", "Wi-Fi"}, {4, NOT_VALID, ""}},
    };
    // The steps share one machine and run in order, each relying on the DNS list the earlier ones
    // left.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.args.back());
        expectOutcome(run("networksetup", step.args), step.expected);
    }
    // Once "empty" has cleared the list and the rejected writes have changed nothing, the first
    // service's stored array must be empty.
    EXPECT_TRUE(machine()["services"][0]["dns"].Empty());
}

TEST_F(StandIns, ScutilAnswersFromTheInterfacesOfTheMachine) {
    // Keys appear only for data present. en1 has an empty ipv4 list, so it gets no IPv4 key. en2
    // is down and gets only AirPort and Link, although it holds an IPv4 address.
    setMachine("interfaces", R"([
        {"bsd": "en0", "type": "wifi", "up": true, "ipv4": ["192.168.1.23"],
         "ipv6": ["fe80::1"], "airportPower": true},
        {"bsd": "en1", "type": "ethernet", "up": true, "ipv4": [], "ipv6": ["fe80::2"]},
        {"bsd": "en2", "type": "wifi", "up": false, "ipv4": ["10.0.0.2"], "airportPower": false}])");
    // Every scutil key in these cases is this prefix followed by the interface name and the
    // entity.
    const std::string key = "State:/Network/Interface/";
    const struct {
        std::string input;
        std::string answer;
    } cases[] = {
        {"list\n", "  subKey [0] = " + key + "en0/AirPort\n  subKey [1] = " + key + "en0/IPv4\n" +
                       "  subKey [2] = " + key + "en0/IPv6\n  subKey [3] = " + key + "en0/Link\n" +
                       "  subKey [4] = " + key + "en1/IPv6\n  subKey [5] = " + key + "en1/Link\n" +
                       "  subKey [6] = " + key + "en2/AirPort\n  subKey [7] = " + key +
                       "en2/Link\n"},
        {"list " + key + "en1/.*\n",
         "  subKey [0] = " + key + "en1/IPv6\n  subKey [1] = " + key + "en1/Link\n"},
        {"list " + key + "en9/.*", "  no keys.\n"},
        {"show " + key + "en0/AirPort\n", "<dictionary> {\n  Power Status : TRUE\n}\n"},
        {"show " + key + "en2/AirPort\n", "<dictionary> {\n  Power Status : FALSE\n}\n"},
        {"show " + key + "en0/IPv4\n",
         "<dictionary> {\n  Addresses : <array> {\n    0 : 192.168.1.23\n  }\n}\n"},
        {"show " + key + "en9/AirPort\nquit\nlist\n", "  No such key\n"},
    };
    // Each case is a separate scutil run. Input without a final newline still gets an answer, and
    // the last case shows that commands after quit are ignored.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        expectOutcome(runWithInput("scutil", c.input), {0, c.answer, ""});
    }
}

}  // namespace
}  // namespace teralune::ostrelle::testing
