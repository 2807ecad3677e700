/*
 * Paints the rounded button through the filled-button base, with fill and text colour sharing one
 * opacity chosen by hover. Any mouse press, with any button, sends the button's action.
 */
#include "gui/toolkit/styledroundedbutton.h"

#include "gui/toolkit/conversions.h"

namespace teralune::ostrelle {

StyledRoundedButton::StyledRoundedButton(const Style& style, QWidget* parent)
    : StyledFilledButton(style, QRectF(QPointF(0, 0), styleFrame(style).size()), true, parent) {}

void StyledRoundedButton::paintEvent(QPaintEvent* /*event*/) {
    const float opacity = hover_.isOn() ? HOVERED_OPACITY : NOT_HOVERED_OPACITY;
    paintButton(color(style_->color, opacity), color(style_->textStyle.color, opacity), true);
}

void StyledRoundedButton::mousePressEvent(QMouseEvent* /*event*/) {
    sendAction(action_);
}

}  // namespace teralune::ostrelle
