#pragma once

#include <QPainterPath>
#include <QString>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// The status bar at the window's bottom: a tinted band with its value centred in "Verdana",
// both at half their opacity when disabled.
class StyledBarLabel : public StyledControl {
public:
    StyledBarLabel(const Style& style, const QString& value, QWidget* parent = nullptr);

    const QString& value() const { return value_; }
    // Whether a point of the parent lies in the band.
    bool pointInside(QPointF pointInParent) const { return pathContains(path_, pointInParent); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Style* style_;
    QPainterPath path_;
    QString value_;
};

}  // namespace teralune::ostrelle
