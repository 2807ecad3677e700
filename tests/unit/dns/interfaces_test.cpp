/*
 * Checks how DnsManager_mac decides that an interface gives connectivity, using the FakeMac
 * fixture, whose setAnswer and setMachine calls set the text each named query returns and the
 * simulated machine's interfaces. Each case sets the Wi-Fi power status, the dynamic store keys
 * and, for wired cases, the interface list. The case then builds a manager and asks
 * connectivityExists for IPv4. The service order is shared by all cases and lists Ethernet (en1)
 * before Wi-Fi (en0).
 */
#include "dns/dnsmanager_mac.h"
#include "fakemac.h"

namespace teralune::ostrelle::testing {
namespace {

using IpStack = IDnsManager::IpStack;

class Interfaces : public FakeMac {};

TEST_F(Interfaces, AnInterfaceMustBeUpAndHaveAnAddress) {
    // The object is left open so that each case adds its own members and closes it; for example
    // "[" + wired + R"(,"ipv6":["fe80::1"]}])" gives a one-element array for en1 with a single
    // IPv6 address.
    const std::string wired = R"({"bsd":"en1","type":"ethernet","displayName":"Ethernet")";
    // The en10 case checks that a key of another interface does not count for en1 only because en1
    // is a prefix of en10.
    const struct {
        const char* name;
        std::string interfaces;
        std::string airport;
        std::string dynamicStore;
        bool connected;
    } cases[] = {
        {"Wi-Fi powered with an address", "", "  Power Status : TRUE\n", "", true},
        {"Wi-Fi powered off", "", "  Power Status : FALSE\n", "", false},
        {"Wi-Fi unknown to the dynamic store", "", "  No such key\n", "", false},
        {"wired with IPv6 state only", "[" + wired + R"(,"ipv6":["fe80::1"]}])", "",
         "  subKey [0] = State:/Network/Interface/en1/IPv6\n", true},
        {"wired with state of another interface", "[" + wired + R"(,"ipv4":["10.0.0.2"]}])", "",
         "  subKey [0] = State:/Network/Interface/en10/IPv4\n", false},
        {"wired with its link-layer entry only", "[" + wired + R"(,"linkLayer":true}])", "",
         "  subKey [0] = State:/Network/Interface/en1/IPv4\n", true},
        {"wired without any address", "[" + wired + "}]", "",
         "  subKey [0] = State:/Network/Interface/en1/IPv4\n", false},
    };
    setAnswer("serviceorder",
              "(1) Ethernet\n(Hardware Port: Ethernet, Device: en1)\n\n(2) Wi-Fi\n"
              "(Hardware Port: Wi-Fi, Device: en0)\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The three Wi-Fi cases come first and set no interfaces, so they run on the fixture's
        // default machine; each wired case replaces the interface list.
        if (!c.interfaces.empty()) setMachine("interfaces", c.interfaces);
        setAnswer("airport", c.airport);
        setAnswer("dynamic-store", c.dynamicStore);
        DnsManager_mac manager;
        EXPECT_EQ(manager.connectivityExists(IpStack::IPV4), c.connected);
    }
}

// The only service has an empty Device field, so no interface is found and the log reports the
// service count of 1.
TEST_F(Interfaces, NoServiceWithADeviceMeansNoConnectivity) {
    setAnswer("serviceorder", "(1) VPN\n(Hardware Port: L2TP, Device: )\n");
    DnsManager_mac manager;
    EXPECT_FALSE(manager.connectivityExists(IpStack::AUTO));
    EXPECT_TRUE(
        log_.contains("DnsManager_mac::Impl::findNetworkInterface Interfaces were not found 1."));
}

// The value 3 is outside the enumeration, so the call returns false before any command runs. The
// later AUTO call shows that the manager still works afterwards.
TEST_F(Interfaces, AStackOutsideTheEnumerationRunsNoCommand) {
    DnsManager_mac manager;
    EXPECT_FALSE(manager.connectivityExists(static_cast<IpStack>(3)));
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(manager.connectivityExists(IpStack::AUTO));
}

}  // namespace
}  // namespace teralune::ostrelle::testing
