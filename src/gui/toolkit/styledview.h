#pragma once

#include <QWidget>

#include "gui/toolkit/style.h"

namespace teralune::ostrelle {

// Base of every screen: covers its style's rectangle taken as it stands (the whole window for
// the window style) and draws nothing. A press on its empty area moves the window when movable.
class StyledView : public QWidget {
public:
    StyledView(const Style& style, bool movableByBackground, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

    const Style* style_;
    bool movableByBackground_;
};

}  // namespace teralune::ostrelle
