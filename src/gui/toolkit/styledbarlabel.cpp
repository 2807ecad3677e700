#include "gui/toolkit/styledbarlabel.h"

#include <QPainter>

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"

namespace teralune::ostrelle {

StyledBarLabel::StyledBarLabel(const Style& style, const QString& value, QWidget* parent)
    : StyledControl(style, true, parent), style_(&style), value_(value) {
    // The band sits one point in from the left and bottom edges; what passes the top is clipped.
    path_.addRect(fromBottomUp(QRectF(QPointF(1, 1), size()), height()));
}

void StyledBarLabel::paintEvent(QPaintEvent* /*event*/) {
    const float factor = isControlEnabled() ? 1.0f : 0.5f;
    const TextStyle& text = style_->textStyle;
    QPainter painter(this);
    painter.fillPath(path_, color(style_->color, style_->opacity * factor));
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawCentredText(painter, verdana(text.size), color(text.color, text.opacity * factor), value_,
                    size());
}

}  // namespace teralune::ostrelle
