/*
 * Checks the shared style table. extractRectFromStyle turns a style's position into a window
 * rectangle with a bottom-left origin. The table is one object for all callers, copied buttons
 * keep their source's label, and a label's value lookup adds a default entry for an unknown value.
 */
#include <gtest/gtest.h>

#include "core/texts.h"
#include "gui/toolkit/stylerect.h"
#include "gui/toolkit/styles.h"

namespace teralune::ostrelle {
namespace {

// Every test reads the table through here, so all of them see the same object Styles::styles()
// returns.
const Styles& table() {
    return Styles::styles();
}

TEST(ExtractRectFromStyle, FlipsToABottomLeftOrigin) {
    const struct {
        const char* name;
        const Style& style;
        WindowRect expected;
    } cases[] = {
        {"window", table().window_, {0, 0, 350, 421}},
        {"resolver id field", table().resolverIdEdit_, {54, 214, 242, 40}},
        {"key picture", table().keyImage_, {66, 226, 16, 16}},
        // 421 - (393 + 30) = -2: the bars start at the bottom edge.
        {"status bar", table().statusBarConfigured_, {0, 0, 355, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extractRectFromStyle(c.style), c.expected);
    }
}

// Only the low 32 bits of x and y count, read as signed, and a negative result becomes 0. With y =
// 1 and height 20 in the 421-point window of the first test, the flipped y is 421 - 1 - 20 = 400.
TEST(ExtractRectFromStyle, OriginUsesTheLow32BitsAndClampsAtZero) {
    Style style;
    style.width = 10;
    style.height = 20;
    style.x = (1ULL << 32) + 7;  // low 32 bits: 7
    style.y = 0x80000000ULL;     // a negative 32-bit value: far below the window
    EXPECT_EQ(extractRectFromStyle(style), (WindowRect{7, 0, 10, 20}));
    style.x = 0xFFFFFFFFULL;  // -1 as 32 bits
    style.y = 1;
    EXPECT_EQ(extractRectFromStyle(style), (WindowRect{0, 400, 10, 20}));
}

TEST(Styles, OneTableForEveryCaller) {
    EXPECT_EQ(&Styles::styles(), &table());
}

// tryAgainButton_ shares the restore button's label and radius, while okButton_ has a label of its
// own.
TEST(Styles, CopiedButtonsKeepTheRestoreButtonLabel) {
    EXPECT_EQ(table().tryAgainButton_.name, table().restoreButton_.name);
    EXPECT_EQ(table().tryAgainButton_.radius, table().restoreButton_.radius);
    EXPECT_NE(table().okButton_.name, table().restoreButton_.name);
}

TEST(Styles, EveryButtonStateIsFilledAndCarriesTheLabel) {
    for (const auto* button : {&table().configureButton_, &table().restoreButton_}) {
        ASSERT_EQ(button->states.size(), 3U);
        for (const auto& [state, style] : button->states) EXPECT_EQ(style.name, button->name);
    }
}

// valueStyle on an unknown value adds a default entry of size 14 to the shared table's map, black
// and fully opaque. Later calls return that same entry, so the map grows by exactly one.
TEST(LabelWithStatesStyle, UnknownValueGetsADefaultEntryOnce) {
    const auto& label = table().statusLabel_;
    const std::wstring unknown = L"No such status";
    const std::size_t before = label.valueStyles.size();

    const TextStyle& first = label.valueStyle(unknown);
    EXPECT_EQ(first.size, 14U);
    EXPECT_EQ(first.color.r + first.color.g + first.color.b, 0);
    EXPECT_EQ(first.opacity, 1.0f);
    EXPECT_EQ(label.valueStyles.size(), before + 1);

    EXPECT_EQ(&label.valueStyle(unknown), &first);
    EXPECT_EQ(label.valueStyles.size(), before + 1);
    EXPECT_EQ(label.valueStyle(Texts::statusConfiguredText_).color.g, 216);
}

}  // namespace
}  // namespace teralune::ostrelle
