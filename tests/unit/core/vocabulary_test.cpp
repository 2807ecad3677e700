/*
 * Checks fixed texts and tables in the core against literal expectations: enum-to-text
 * conversions, the error-code-to-message mapping, the help link and protocol items, and the
 * version constant. A change to any of these tables or texts must be matched here.
 */
#include <gtest/gtest.h>

#include "core/error.h"
#include "core/iapplication.h"
#include "core/idnsmanager.h"
#include "core/iguicommandsobserver.h"
#include "core/texts.h"

namespace teralune::ostrelle {
namespace {

// Casting a number outside the enum's declared values reaches the conversion's fallback, which
// must give an empty string. The LEGACY line checks that a value inside the table still converts.
TEST(EnumTexts, ValuesOutsideTheTablesAreEmpty) {
    EXPECT_EQ(IDnsManager::toString(static_cast<IDnsManager::DnsType>(2)), "");
    EXPECT_EQ(IDnsManager::toString(static_cast<IDnsManager::IpStack>(-1)), "");
    EXPECT_EQ(IGuiCommandsObserver::toString(static_cast<IGuiCommandsObserver::PreferredProtocol>(0)),
              "");
    EXPECT_EQ(IGuiCommandsObserver::toString(IGuiCommandsObserver::PreferredProtocol::LEGACY),
              "legacy");
}

// Codes 0, 2, 3, 10 and -1 have no text and must give an empty line list rather than a
// neighbouring code's text. SCOPED_TRACE prints the code of any entry that fails.
TEST(ErrorMsg, LinesPerCode) {
    const struct {
        int code;
        std::vector<std::wstring> lines;
    } cases[] = {
        {0, {}},
        {1, Texts::managedErrorText_},
        {2, {}},
        {3, {}},
        {4, Texts::nativeErrorText_},
        {5, Texts::verificationTestFailedErrorText_},
        {6, Texts::invalidResolverIdText_},
        {7, Texts::networkErrorText_},
        {8, Texts::failureMessageText_},
        {9, Texts::stackConnectivityErrorText_},
        {10, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Error(static_cast<Error::ErrorCode>(c.code)).errorMsg(), c.lines);
    }
}

TEST(Texts, HelpAddressAndProtocolItems) {
    EXPECT_TRUE(Texts::helpRef_.starts_with(L"https://"));
    EXPECT_TRUE(Texts::helpRef_.ends_with(L"/docs/gui-setup-utility"));
    EXPECT_EQ(Texts::preferredProtocolValues_, (std::vector<std::wstring>{L"Managed", L"Native"}));
}

TEST(IApplication, VersionIsJoinedNumbers) { EXPECT_EQ(IApplication::VERSION, "1.3.5.1"); }

}  // namespace
}  // namespace teralune::ostrelle
