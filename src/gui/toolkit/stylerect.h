#pragma once

#include "gui/toolkit/style.h"

namespace teralune::ostrelle {

// A rectangle in window coordinates with the origin at the bottom-left corner, y growing upwards.
struct WindowRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const WindowRect&) const = default;
};

// A style's rectangle as a frame in bottom-left window coordinates. The origin is worked out in
// 32-bit signed arithmetic and clamped at 0, so elements reaching past the window's bottom edge
// (the status bars) start at the edge.
WindowRect extractRectFromStyle(const Style& style);

}  // namespace teralune::ostrelle
