#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace teralune::ostrelle {

// Look and place of one screen element. Plain values: copying a record copies every field, the
// label included. Lengths are points in a window whose origin is the top-left corner.

struct Color {
    std::int32_t r = 0;
    std::int32_t g = 0;
    std::int32_t b = 0;
};

struct TextStyle {
    std::uint64_t size = 14;
    Color color{};
    float opacity = 1.0f;
    // Also the text entry field's hint, selection and measuring colour.
    float disabledOpacity = 1.0f;
};

struct Style {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::uint64_t radius = 0;
    Color color{};
    // For image buttons: the picture's opacity while not hovered.
    float opacity = 1.0f;
    float disabledOpacity = 1.0f;
    TextStyle textStyle{};
    // Descriptive label; no control reads it.
    std::wstring name{};
};

struct ButtonWithStatesStyle : Style {
    // Only ENABLED is ever drawn; the table fills all three.
    enum class State { DISABLED = 0, ENABLED = 1, IN_PROGRESS = 2 };

    std::map<State, Style> states;
};

struct LabelWithStatesStyle : Style {
    std::int32_t nameIndent = 0;   // x of the name text
    std::int32_t valueIndent = 0;  // from the value text's right end to the control's right edge
    // Reading an unknown value adds a default entry for it, which is then used.
    mutable std::map<std::wstring, TextStyle> valueStyles;

    const TextStyle& valueStyle(const std::wstring& value) const { return valueStyles[value]; }
};

struct DropdownStyle : Style {
    Style buttonStyle;  // width: the up/down picture's side; opacities: the picture's
    std::int32_t nameIndent = 0;
    std::int32_t valueIndent = 0;
    TextStyle valueTextStyle;  // its size is unused: the value takes the base text size
};

}  // namespace teralune::ostrelle
