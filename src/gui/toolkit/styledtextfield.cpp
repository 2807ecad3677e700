/*
 * Draws a read-only title centred over the widget with a fresh antialiased QPainter on each
 * repaint; the opacity is read from the enabled state at that moment. The field keeps a pointer to
 * its Style, so that Style must outlive it. A press passes the widget to startWindowDrag and does
 * nothing else.
 */
#include "gui/toolkit/styledtextfield.h"

#include <QPainter>

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"
#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

StyledTextField::StyledTextField(const Style& style, QWidget* parent)
    : StyledControl(style, true, parent), style_(&style) {}

void StyledTextField::setTitle(const QString& title) {
    title_ = title;
    update();
}

void StyledTextField::paintEvent(QPaintEvent* /*event*/) {
    const TextStyle& text = style_->textStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawCentredText(painter, verdana(text.size),
                    color(text.color, isControlEnabled() ? text.opacity : text.disabledOpacity),
                    title_, size());
}

void StyledTextField::mousePressEvent(QMouseEvent* /*event*/) {
    startWindowDrag(this);
}

}  // namespace teralune::ostrelle
