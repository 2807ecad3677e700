/*
 * Places each control at its style's frame and keeps an enabled flag that is separate from
 * QWidget's, with a hit test that moves points of the parent into the control's own coordinates.
 */
#include "gui/toolkit/styledcontrol.h"

#include <QPainterPath>

#include "gui/toolkit/conversions.h"

namespace teralune::ostrelle {

StyledControl::StyledControl(const Style& style, bool enabled, QWidget* parent)
    : QWidget(parent), enabled_(enabled) {
    setGeometry(styleFrame(style));
}

void StyledControl::setControlEnabled(bool enabled) {
    enabled_ = enabled;
    update();
}

bool StyledControl::pathContains(const QPainterPath& path, QPointF pointInParent) const {
    return path.contains(pointInParent - QPointF(geometry().topLeft()));
}

}  // namespace teralune::ostrelle
