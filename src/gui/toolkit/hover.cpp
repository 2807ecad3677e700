/*
 * Tracks whether the pointer is over one widget, setting its cursor and optionally repainting it
 * when that changes.
 */
#include "gui/toolkit/hover.h"

#include <QWidget>

namespace teralune::ostrelle {

Hover::Hover(QWidget* control, bool redraws) : control_(control), redraws_(redraws) {}

void Hover::enter(Qt::CursorShape cursor) {
    set(true, cursor);
}

void Hover::leave() {
    set(false, Qt::ArrowCursor);
}

void Hover::follow(bool inside, bool mayEnter, Qt::CursorShape cursor) {
    // Acts only on a transition; moves that stay inside or stay outside do nothing. mayEnter false
    // blocks entering but never leaving.
    if (inside && !on_ && mayEnter) {
        enter(cursor);
    } else if (!inside && on_) {
        leave();
    }
}

// enter and leave call this even when the state is already the same.
void Hover::set(bool on, Qt::CursorShape cursor) {
    on_ = on;
    control_->setCursor(cursor);
    if (redraws_) control_->update();
}

}  // namespace teralune::ostrelle
