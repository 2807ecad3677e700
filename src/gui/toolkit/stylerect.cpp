#include "gui/toolkit/stylerect.h"

#include <algorithm>

#include "gui/toolkit/styles.h"

namespace teralune::ostrelle {

namespace {

// The low 32 bits of a length; sums of them wrap like the 32-bit signed values they stand for.
std::uint32_t low32(std::uint64_t length) {
    return static_cast<std::uint32_t>(length);
}

}  // namespace

WindowRect extractRectFromStyle(const Style& style) {
    const std::uint32_t windowHeight = low32(Styles::styles().window_.height);
    const auto x = static_cast<std::int32_t>(low32(style.x));
    const auto y = static_cast<std::int32_t>(windowHeight - (low32(style.y) + low32(style.height)));
    return {static_cast<double>(std::max(x, 0)), static_cast<double>(std::max(y, 0)),
            static_cast<double>(style.width), static_cast<double>(style.height)};
}

}  // namespace teralune::ostrelle
