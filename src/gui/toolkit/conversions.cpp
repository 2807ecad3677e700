/*
 * Converts toolkit style values to Qt: colours, wide-string lines through UTF-8, and frames kept
 * with a bottom-left origin, which are flipped to Qt's top-left coordinates.
 */
#include "gui/toolkit/conversions.h"

#include "core/utils.h"
#include "gui/toolkit/stylerect.h"
#include "gui/toolkit/styles.h"

namespace teralune::ostrelle {

namespace {

float channel(std::int32_t value) {
    // 255 gives 1.0 and 128 gives about 0.502.
    return static_cast<float>(value) / 255.0f;
}

}  // namespace

QColor color(Color rgb, float opacity) {
    return QColor::fromRgbF(channel(rgb.r), channel(rgb.g), channel(rgb.b), opacity);
}

QStringList transform(const std::vector<std::wstring>& lines) {
    QStringList strings;
    for (const auto& line : lines) strings.append(QString::fromStdString(utils::wstrToStr(line)));
    return strings;
}

QRect styleFrame(const Style& style) {
    const WindowRect frame = extractRectFromStyle(style);
    // The flip uses the whole window height from Styles, so the style's frame is read relative to
    // the window.
    const auto windowHeight = static_cast<qreal>(Styles::styles().window_.height);
    const QRectF bottomUp(frame.x, frame.y, frame.width, frame.height);
    return fromBottomUp(bottomUp, windowHeight).toRect();
}

QRectF fromBottomUp(const QRectF& rect, qreal viewHeight) {
    // With viewHeight 400, y 10 and height 30, the top becomes 400 − 10 − 30 = 360.
    return {rect.x(), viewHeight - rect.y() - rect.height(), rect.width(), rect.height()};
}

}  // namespace teralune::ostrelle
