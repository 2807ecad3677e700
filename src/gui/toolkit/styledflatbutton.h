#pragma once

#include "gui/toolkit/actiontarget.h"
#include "gui/toolkit/hover.h"
#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// Base of the buttons without a background (text and picture): hovered while the pointer is over
// them and they are enabled, fully opaque then, and sending their action on a press when enabled.
class StyledFlatButton : public StyledControl {
public:
    // Whether a point of the parent lies in the frame, edges included.
    bool pointInside(QPointF pointInParent) const;
    bool isHovered() const { return hover_.isOn(); }

protected:
    StyledFlatButton(const Style& style, float notHoveredOpacity, QWidget* parent);

    // Hovered: 1.0; enabled and not hovered: the not-hovered opacity; disabled: the style's.
    float opacity() const;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    const Style* style_;
    Action action_;

private:
    static constexpr float HOVERED_OPACITY = 1.0f;

    float notHoveredOpacity_;
    Hover hover_;
};

}  // namespace teralune::ostrelle
