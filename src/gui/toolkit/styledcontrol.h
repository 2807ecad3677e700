#pragma once

#include <QWidget>

#include "gui/toolkit/style.h"

namespace teralune::ostrelle {

// Base of the custom-drawn controls: placed at its style's frame in the screen (which covers the
// window), with an enabled flag of its own. The flag is not QWidget's: a disabled control still
// gets the pointer and the keys and decides itself what it ignores.
class StyledControl : public QWidget {
public:
    bool isControlEnabled() const { return enabled_; }
    // Stores the flag and redraws.
    void setControlEnabled(bool enabled);

protected:
    StyledControl(const Style& style, bool enabled, QWidget* parent);

    // Whether a point of the parent lies in a path given in the control's own coordinates.
    bool pathContains(const QPainterPath& path, QPointF pointInParent) const;

private:
    bool enabled_;
};

}  // namespace teralune::ostrelle
