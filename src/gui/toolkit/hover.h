#pragma once

#include <Qt>

class QWidget;

namespace teralune::ostrelle {

// Whether the pointer is over a control, and the cursor that goes with it: the given cursor while
// hovered, the arrow otherwise.
class Hover {
public:
    // A hover that redraws its control on every change, or one that only changes the cursor.
    Hover(QWidget* control, bool redraws);

    bool isOn() const { return on_; }

    void enter(Qt::CursorShape cursor = Qt::PointingHandCursor);
    void leave();
    // The pointer moved, inside the control's outline or not: acts only when that changes, and
    // enters only when the control may be hovered now.
    void follow(bool inside, bool mayEnter = true, Qt::CursorShape cursor = Qt::PointingHandCursor);

private:
    void set(bool on, Qt::CursorShape cursor);

    QWidget* control_;
    bool redraws_;
    bool on_ = false;
};

}  // namespace teralune::ostrelle
