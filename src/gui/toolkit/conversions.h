#pragma once

#include <QColor>
#include <QRect>
#include <QStringList>
#include <string>
#include <vector>

#include "gui/toolkit/style.h"

namespace teralune::ostrelle {

// A style colour at an opacity: each channel the value / 255 in single precision.
QColor color(Color rgb, float opacity);

// Multi-line texts to the strings a multi-line field shows, one per line, through UTF-8.
QStringList transform(const std::vector<std::wstring>& lines);

// A style's frame in the window, top-left origin: extractRectFromStyle's frame turned over.
QRect styleFrame(const Style& style);

// A rectangle given with the origin at the bottom-left of a view, in the view's top-left terms.
QRectF fromBottomUp(const QRectF& rect, qreal viewHeight);

}  // namespace teralune::ostrelle
