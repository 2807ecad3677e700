/*
 * Draws a button's title centred over the widget's whole size. It uses Verdana at the style's text
 * size, coloured with the text colour at whatever opacity the flat-button base reports at paint
 * time; setTitle stores the title and schedules a repaint.
 */
#include "gui/toolkit/styledtextbutton.h"

#include <QPainter>

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"

namespace teralune::ostrelle {

StyledTextButton::StyledTextButton(const Style& style, QWidget* parent)
    : StyledFlatButton(style, style.textStyle.opacity, parent) {}

void StyledTextButton::setTitle(const QString& title) {
    title_ = title;
    update();
}

void StyledTextButton::paintEvent(QPaintEvent* /*event*/) {
    const TextStyle& text = style_->textStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawCentredText(painter, verdana(text.size), color(text.color, opacity()), title_, size());
}

}  // namespace teralune::ostrelle
