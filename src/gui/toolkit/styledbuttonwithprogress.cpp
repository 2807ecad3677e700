/*
 * A filled button that takes its colours from the ENABLED entry of a state table. While disabled
 * it is drawn in fixed translucent white, and while the title is hidden it is drawn without one.
 * Presses and new hovers are refused while it is disabled or its title is hidden, but click()
 * sends the action in any state.
 */
#include "gui/toolkit/styledbuttonwithprogress.h"

#include "gui/toolkit/conversions.h"

namespace teralune::ostrelle {

namespace {

const QColor DISABLED_FILL = QColor::fromRgbF(1, 1, 1, 0.15f);
const QColor DISABLED_TITLE = QColor::fromRgbF(1, 1, 1, 0.45f);

// The shape keeps a point clear of the frame on every side.
QRectF insetShape(const Style& style) {
    const QSizeF size = styleFrame(style).size();
    // A 200×40 frame gives the shape (1, 1, 198, 38).
    return {1, 1, size.width() - 2, size.height() - 2};
}

}  // namespace

StyledButtonWithProgress::StyledButtonWithProgress(const ButtonWithStatesStyle& style,
                                                   QWidget* parent)
    : StyledFilledButton(style, insetShape(style), false, parent), states_(&style) {}

void StyledButtonWithProgress::setHiddenTitle(bool hidden) {
    hiddenTitle_ = hidden;
    update();
}

void StyledButtonWithProgress::click() {
    sendAction(action_);
}

bool StyledButtonWithProgress::mayHover() const {
    return isControlEnabled() && !hiddenTitle_;
}

void StyledButtonWithProgress::paintEvent(QPaintEvent* /*event*/) {
    if (!isControlEnabled()) {
        paintButton(DISABLED_FILL, DISABLED_TITLE, !hiddenTitle_);
        return;
    }
    // at() needs an ENABLED entry in the table; if that entry is missing, the call throws.
    const Style& look = states_->states.at(ButtonWithStatesStyle::State::ENABLED);
    // While the title is hidden the fill is drawn at full opacity, even if the pointer is not over
    // the button.
    const float opacity = hover_.isOn() || hiddenTitle_ ? HOVERED_OPACITY : NOT_HOVERED_OPACITY;
    paintButton(color(look.color, opacity), color(look.textStyle.color, 1.0f), !hiddenTitle_);
}

void StyledButtonWithProgress::mousePressEvent(QMouseEvent* /*event*/) {
    if (isControlEnabled() && !hiddenTitle_) sendAction(action_);
}

}  // namespace teralune::ostrelle
