/*
 * Tests the platform host functions against a temporary simulated host root. Its machine.json
 * supplies the computer name, OS version, interfaces and console user. setText and
 * machine().update change that file, and the host functions read the new values on their next
 * call. A malformed machine.json is logged and makes the answers empty.
 */
#include <unistd.h>

#include "hostsim/tools/machineedit.h"
#include "platform/host/bundle.h"
#include "platform/host/environment.h"
#include "platform/host/networkinterfaces.h"
#include "platform/host/system.h"
#include "platform/host/users.h"
#include "platformfixture.h"

namespace teralune::ostrelle::testing {
namespace {

using Host = PlatformTest;
using Family = host::InterfaceAddress::Family;

// The default machine has one Wi-Fi interface, en0, and a console user home that already holds
// Application Support and Preferences.
TEST_F(Host, ANewHostRootIsASensibleMac) {
    const auto home = root_.path() / "Users" / host::consoleUserName() / "Library";
    EXPECT_TRUE(std::filesystem::is_directory(home / "Application Support"));
    EXPECT_EQ(host::operatingSystemVersionString(), "Version 13.4 (Build 22F66)");
    EXPECT_EQ(host::localizedComputerName(), "Anna's MacBook Pro");
    const auto interfaces = host::networkInterfaces();
    ASSERT_EQ(interfaces.size(), 1u);
    EXPECT_EQ(interfaces[0].bsdName, "en0");
    EXPECT_EQ(interfaces[0].interfaceType, "IEEE80211");
    EXPECT_EQ(interfaces[0].localizedDisplayName, "Wi-Fi");
    EXPECT_TRUE(std::filesystem::is_directory(host::userLibraryDir() / "Preferences"));
}

TEST_F(Host, AnswersFollowTheMachine) {
    root_.setText("computerName", "Büro");
    root_.setText("osVersion", "Version 10.15.7 (Build 19H2)");
    EXPECT_EQ(host::localizedComputerName(), "Büro");
    EXPECT_EQ(host::operatingSystemVersionString(), "Version 10.15.7 (Build 19H2)");
}

// Each interface with linkLayer true lists a LINK entry before its IPv4 and then IPv6 entries, in
// interface order. en5 has no linkLayer, so it has no LINK entry. The type "ethernet" maps to
// "Ethernet", and a missing display name falls back to the BSD name.
TEST_F(Host, AddressesListLinkLayerEntriesFirst) {
    root_.machine().update([](rapidjson::Document& machine) {
        hostsim::setMachineValue(machine, "interfaces", R"([
            {"bsd": "en0", "type": "wifi", "linkLayer": true, "ipv4": ["10.0.0.2"],
             "ipv6": ["fe80::1"]},
            {"bsd": "en5", "type": "ethernet", "ipv4": ["0.0.0.0"]},
            {"bsd": "bridge0", "type": "bridge", "linkLayer": true}])");
    });
    const auto addresses = host::interfaceAddresses();
    ASSERT_TRUE(addresses);
    const std::vector<std::tuple<std::string, Family, std::string>> expected = {
        {"en0", Family::LINK, ""},        {"en0", Family::IPV4, "10.0.0.2"},
        {"en0", Family::IPV6, "fe80::1"}, {"en5", Family::IPV4, "0.0.0.0"},
        {"bridge0", Family::LINK, ""},
    };
    std::vector<std::tuple<std::string, Family, std::string>> listed;
    for (const auto& a : *addresses) listed.emplace_back(a.interfaceName, a.family, a.address);
    EXPECT_EQ(listed, expected);
    const auto interfaces = host::networkInterfaces();
    ASSERT_EQ(interfaces.size(), 3u);
    EXPECT_EQ(interfaces[1].interfaceType, "Ethernet");
    EXPECT_EQ(interfaces[2].localizedDisplayName, "bridge0");  // no display name given
}

TEST_F(Host, ABrokenMachineIsLoggedAndReadsAsNothing) {
    // The temporary stream is destroyed at the end of this statement, so the broken text is on
    // disk before the reads.
    std::ofstream(root_.path() / "machine.json") << "{ broken";
    EXPECT_FALSE(host::interfaceAddresses());
    EXPECT_EQ(host::consoleUserName(), "");
    EXPECT_NE(log_.text().find("host::consoleUserName Cannot read the simulated machine: "),
              std::string::npos);
}

// A resource path is returned only when the file exists under Contents/Resources, so the png
// lookup gives an empty result.
TEST_F(Host, TheBundleIsReadFromItsInfoPlist) {
    EXPECT_EQ(host::bundleIdentifier(), "com.teralune.ostrelle");
    EXPECT_EQ(host::bundleResourcePath("ostrelle", "plist"),
              BUNDLE_DIR / "Contents/Resources/ostrelle.plist");
    EXPECT_FALSE(host::bundleResourcePath("ostrelle", "png"));
}

TEST_F(Host, StartPutsTheStandInsFirstInPathOnce) {
    host::start();
    const std::string path = std::getenv("PATH");
    host::start();
    EXPECT_EQ(std::getenv("PATH"), path);
    EXPECT_TRUE(path.starts_with(standIn("osascript").parent_path().string() + ":")) << path;
    EXPECT_EQ(std::getenv(hostsim::HOST_ROOT_VARIABLE), root_.path().string());
}

TEST_F(Host, TheProcessListHoldsThisProcess) {
    const auto paths = host::processExecutablePaths();
    // This Linux path names the running test binary, which must be among the listed executables.
    const auto self = std::filesystem::read_symlink("/proc/self/exe").string();
    EXPECT_NE(std::find(paths.begin(), paths.end(), self), paths.end());
}

}  // namespace
}  // namespace teralune::ostrelle::testing
