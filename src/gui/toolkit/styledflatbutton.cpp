/*
 * Tracks hover as the pointer enters and leaves the frame, and works out the drawing opacity from
 * the enabled flag and the hover.
 */
#include "gui/toolkit/styledflatbutton.h"

namespace teralune::ostrelle {

StyledFlatButton::StyledFlatButton(const Style& style, float notHoveredOpacity, QWidget* parent)
    : StyledControl(style, true, parent),
      style_(&style),
      notHoveredOpacity_(notHoveredOpacity),
      hover_(this, true) {}

bool StyledFlatButton::pointInside(QPointF pointInParent) const {
    return QRectF(geometry()).contains(pointInParent);
}

float StyledFlatButton::opacity() const {
    if (!isControlEnabled()) return style_->disabledOpacity;
    // Being disabled takes precedence over hover: a button that is disabled while hovered draws at
    // the disabled opacity.
    return hover_.isOn() ? HOVERED_OPACITY : notHoveredOpacity_;
}

void StyledFlatButton::enterEvent(QEnterEvent* /*event*/) {
    // A disabled button never starts a hover, but leaving the frame always ends one.
    if (isControlEnabled()) hover_.enter();
}

void StyledFlatButton::leaveEvent(QEvent* /*event*/) {
    hover_.leave();
}

void StyledFlatButton::mousePressEvent(QMouseEvent* /*event*/) {
    if (isControlEnabled()) sendAction(action_);
}

}  // namespace teralune::ostrelle
