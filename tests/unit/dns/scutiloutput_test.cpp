/*
 * Checks the scutil output parsers: airPortPowerStatus takes the value of the top-level "Power
 * Status" entry, and dynamicStoreKeys takes the keys of a dynamic store listing.
 */
#include <gtest/gtest.h>

#include "dns/scutiloutput.h"

namespace teralune::ostrelle::utils {
namespace {

// The value is returned as written, so older systems give "1" rather than "TRUE". An SSID_STR
// value that contains "Power Status : TRUE" gives "", as do missing entries and empty output.
TEST(AirPortPowerStatus, ReadsTheTopLevelEntry) {
    const struct {
        const char* name;
        std::string output;
        std::string power;
    } cases[] = {
        {"on", "<dictionary> {\n  Power Status : TRUE\n  SSID : <data> 0x00\n  SSID_STR :\n}\n",
         "TRUE"},
        {"off", "<dictionary> {\n  Power Status : FALSE\n  SSID_STR : TRUE\n}\n", "FALSE"},
        {"older systems", "<dictionary> {\n  Busy : FALSE\n  Power Status : 1\n}\n", "1"},
        {"a network named like the key", "<dictionary> {\n  SSID_STR : Power Status : TRUE\n}\n",
         ""},
        {"no such interface", "  No such key\n", ""},
        {"nothing", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(airPortPowerStatus(c.output), c.power);
    }
}

// Only "  subKey [n] = " lines count. "\r" is trimmed, an empty key is skipped, and a line with
// another prefix is ignored even if it holds a key.
TEST(DynamicStoreKeys, ReadsTheKeysOfList) {
    const std::string output =
        "  subKey [0] = DirectoryService:PID\n"
        "  subKey [1] = Plugin:IPConfiguration\n"
        "  subKey [2] = State:/Network/Interface/en0/IPv4\r\n"
        "  subKey [3] = State:/Network/Interface/en10/IPv6\n"
        "  subKey [4] = \n"
        "garbage = State:/Network/Interface/en1/IPv4\n";
    EXPECT_EQ(dynamicStoreKeys(output),
              (std::vector<std::string>{"DirectoryService:PID", "Plugin:IPConfiguration",
                                        "State:/Network/Interface/en0/IPv4",
                                        "State:/Network/Interface/en10/IPv6"}));
    EXPECT_TRUE(dynamicStoreKeys("  no keys.\n").empty());
}

}  // namespace
}  // namespace teralune::ostrelle::utils
