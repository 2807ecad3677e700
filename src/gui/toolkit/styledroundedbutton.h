#pragma once

#include "gui/toolkit/styledfilledbutton.h"

namespace teralune::ostrelle {

// A rounded button (Try Again, Ok, Reconfigure) in the style's background and text colours, at
// 0.85 opacity until hovered. It has no disabled state.
class StyledRoundedButton : public StyledFilledButton {
public:
    explicit StyledRoundedButton(const Style& style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace teralune::ostrelle
