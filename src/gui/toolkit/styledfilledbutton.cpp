/*
 * Fills a rounded shape and can put a bold title at its centre, and passes pointer moves on to
 * hover tracking. Subclasses choose the colours and call paintButton from their own paint
 * handlers.
 */
#include "gui/toolkit/styledfilledbutton.h"

#include <QMouseEvent>
#include <QPainter>

#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"

namespace teralune::ostrelle {

StyledFilledButton::StyledFilledButton(const Style& style, const QRectF& shape, bool enabled,
                                       QWidget* parent)
    : StyledControl(style, enabled, parent), style_(&style), hover_(this, true) {
    const auto radius = static_cast<qreal>(style.radius);
    path_.addRoundedRect(shape, radius, radius);
    // Without mouse tracking, Qt only delivers moves while a mouse button is held down, so the
    // hover could not follow the pointer.
    setMouseTracking(true);
}

void StyledFilledButton::setTitle(const QString& title) {
    title_ = title;
    update();
}

void StyledFilledButton::paintButton(const QColor& fill, const QColor& ink, bool withTitle) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path_, fill);
    if (withTitle)
        drawCentredText(painter, verdanaBold(style_->textStyle.size), ink, title_, size());
}

void StyledFilledButton::mouseMoveEvent(QMouseEvent* event) {
    // The hit test uses the shape rather than the frame, so rounded-off corners and any margin
    // around the shape do not start a hover.
    hover_.follow(path_.contains(event->position()), mayHover());
}

void StyledFilledButton::leaveEvent(QEvent* /*event*/) {
    hover_.leave();
}

}  // namespace teralune::ostrelle
