/*
 * Checks the two parsers of networksetup output with table cases: serviceOrderDevices reads the
 * device names from a service order listing, and dnsServersOutput reads server addresses from a
 * DNS server listing.
 */
#include <gtest/gtest.h>

#include "dns/networksetupoutput.h"

namespace teralune::ostrelle::utils {
namespace {

using Strings = std::vector<std::string>;

// The cases show the rules: only a well-formed "(Hardware Port: …, Device: …)" line gives a
// device, and a service with an empty device is skipped without ending the scan. A disabled
// service marked "(*)" still counts, CRLF line ends are accepted, and a device listed twice (en3)
// is returned once, at its first place.
TEST(ServiceOrderDevices, ReadsEveryServiceWithADevice) {
    const struct {
        const char* name;
        std::string output;
        Strings devices;
    } cases[] = {
        {"a Mac with a VPN last",
         "An asterisk (*) denotes that a network service is disabled.\n"
         "(1) USB 10/100/1000 LAN\n(Hardware Port: USB 10/100/1000 LAN, Device: en7)\n\n"
         "(2) Wi-Fi\n(Hardware Port: Wi-Fi, Device: en0)\n\n"
         "(3) Bluetooth PAN\n(Hardware Port: Bluetooth PAN, Device: en6)\n\n"
         "(4) Thunderbolt Bridge\n(Hardware Port: Thunderbolt Bridge, Device: bridge0)\n\n"
         "(5) (VPN Name)\n(Hardware Port: L2TP, Device: )\n",
         {"en7", "en0", "en6", "bridge0"}},
        {"a VPN first does not hide the services after it",
         "An asterisk (*) denotes that a network service is disabled.\n\n"
         "(1) Tailscale\n(Hardware Port: io.tailscale.ipn.macsys, Device: )\n\n"
         "(*) Ethernet\n(Hardware Port: Ethernet, Device: en1)\n\n"
         "(2) Wi-Fi\r\n(Hardware Port: Wi-Fi, Device: en0)\r\n",
         {"en1", "en0"}},
        {"names that look like the device line",
         "(1) Device: en9)\n(Hardware Port: LPSS Serial Adapter (1), Device: en3)\n"
         "(2) USB 10/100/1000 LAN 2\n(Hardware Port: USB 10/100/1000 LAN, Device: en3)\n",
         {"en3"}},
        {"a line cut short and other noise",
         "(1) Wi-Fi\n(Hardware Port: Wi-Fi, Device: en0\n(Hardware Port: Wi-Fi)\n"
         "** Error: The parameters were not valid.\n",
         {}},
        {"no output", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(serviceOrderDevices(c.output), c.devices);
    }
}

// Each line must be an address by itself. IPv6 counts, "\r" is dropped, and a repeat is kept only
// at its first place. A sentence that contains an address gives nothing, and a last line without a
// line end is still read.
TEST(DnsServersOutput, TakesOnlyLinesThatAreAddresses) {
    const struct {
        const char* name;
        std::string output;
        Strings servers;
    } cases[] = {
        {"servers in the tool's order",
         "8.8.8.8\n8.8.4.4\n1.1.1.1\n",
         {"8.8.8.8", "8.8.4.4", "1.1.1.1"}},
        {"IPv6 and repeats",
         "2606:4700:4700::1111\n8.8.8.8\r\n8.8.8.8\nfe80::1\n",
         {"2606:4700:4700::1111", "8.8.8.8", "fe80::1"}},
        {"no servers", "There aren't any DNS Servers set on Wi-Fi.\n", {}},
        {"no servers on a service whose name looks like an address",
         "There aren't any DNS Servers set on lab.net 10.0.0.1.\n",
         {}},
        {"unknown service",
         "*Wi-Fi is not a recognized network service.\n** Error: The parameters were not valid.\n",
         {}},
        {"no admin rights", "** Error: Command requires admin privileges.\n", {}},
        {"last line without a line end", "9.9.9.9", {"9.9.9.9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(dnsServersOutput(c.output), c.servers);
    }
}

}  // namespace
}  // namespace teralune::ostrelle::utils
