/*
 * Checks two host readers against values written into a temporary host root: the computer-name
 * filter and the version check for configuration profiles. Each case rewrites the same root entry
 * and expects a different result, so each reader must read the entry again on every call.
 */
#include <gtest/gtest.h>

#include "platform/mac_utils.h"
#include "temporaryhostroot.h"

namespace teralune::ostrelle {
namespace {

// Spaces and tabs become hyphens, and every other character outside ASCII letters and digits is
// dropped. For example, "  a\tb_c.d " gives "--abcd-" and "Ölçü Ğüş" keeps only "l-".
TEST(ComputerNameTest, KeepsAsciiLettersDigitsAndHyphens) {
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"Anna's MacBook Pro", "Annas-MacBook-Pro"},
        {"Ölçü Ğüş", "l-"},
        {"Ёлка", ""},
        {"mac-mini 2", "mac-mini-2"},
        {"  a\tb_c.d ", "--abcd-"},
        {"", ""},
    };
    const testing::TemporaryHostRoot root;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        root.setText("computerName", testCase.name);

        EXPECT_EQ(Mac_utils::getComputerName(), testCase.expected);
    }
}

// Only the major number after "Version " decides the result: 11, 14 and 110 pass. 9, 10, a leading
// dot as in ".5", or no number at all fail.
TEST(MobileConfigTest, NeedsMacOs11OrLater) {
    const struct {
        std::string version;
        bool expected;
    } cases[] = {
        {"Version 10.15.7 (Build 19H2)", false},
        {"Version 11.0 (Build 20A2411)", true},
        {"Version 14.2.1 (Build 23C71)", true},
        {"Version 9 (Build 1)", false},
        {"Version 110.1", true},
        {"Version .5 (Build 1)", false},
        {"Version unknown", false},
        {"", false},
    };
    const testing::TemporaryHostRoot root;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.version);
        root.setText("osVersion", testCase.version);

        EXPECT_EQ(Mac_utils::supportsMobileConfig(), testCase.expected);
    }
}

}  // namespace
}  // namespace teralune::ostrelle
