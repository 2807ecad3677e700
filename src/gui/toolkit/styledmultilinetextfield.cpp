/*
 * Draws lines of text as a block centred vertically, with each line centred horizontally, and uses
 * the first line's height for every line. lineTop works out each line's position in bottom-up
 * terms and converts it with fromBottomUp.
 */
#include "gui/toolkit/styledmultilinetextfield.h"

#include <QPainter>

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"
#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

StyledMultilineTextField::StyledMultilineTextField(const Style& style, QWidget* parent)
    : StyledControl(style, true, parent), style_(&style) {}

void StyledMultilineTextField::setLines(const QStringList& lines) {
    lines_ = lines;
    update();
}

qreal StyledMultilineTextField::lineTop(int index, int count, float lineHeight, qreal viewHeight) {
    // Line i's bottom lies (count - 1 - i) lines above the bottom of the centred block.
    const qreal bottomUp =
        (viewHeight - count * lineHeight) * 0.5 + (count - 1 - index) * lineHeight;
    return fromBottomUp(QRectF(0, bottomUp, 0, lineHeight), viewHeight).y();
}

void StyledMultilineTextField::paintEvent(QPaintEvent* /*event*/) {
    // Returning early on an empty list also keeps lines_.first() from being called on it.
    if (lines_.isEmpty()) return;
    const TextStyle& text = style_->textStyle;
    const QFont font = verdana(text.size);
    const QColor ink = color(text.color, isControlEnabled() ? text.opacity : text.disabledOpacity);
    const auto lineHeight = static_cast<float>(textSize(font, lines_.first()).height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < lines_.size(); ++i) {
        const QSizeF size = textSize(font, lines_[i]);
        drawText(painter, font, ink, lines_[i],
                 {0.5 * width() - 0.5 * size.width(),
                  lineTop(i, static_cast<int>(lines_.size()), lineHeight, height())});
    }
}

void StyledMultilineTextField::mousePressEvent(QMouseEvent* /*event*/) {
    startWindowDrag(this);
}

}  // namespace teralune::ostrelle
