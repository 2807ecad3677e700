/*
 * Places the view at its style's x, y, width and height truncated to integers, with y used as
 * given and not flipped. Presses either start a window drag or are ignored so they pass to the
 * parent.
 */
#include "gui/toolkit/styledview.h"

#include <QMouseEvent>

#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

StyledView::StyledView(const Style& style, bool movableByBackground, QWidget* parent)
    : QWidget(parent), style_(&style), movableByBackground_(movableByBackground) {
    setGeometry(static_cast<int>(style.x), static_cast<int>(style.y), static_cast<int>(style.width),
                static_cast<int>(style.height));
}

void StyledView::mousePressEvent(QMouseEvent* event) {
    if (movableByBackground_) {
        startWindowDrag(this);
    } else {
        event->ignore();
    }
}

}  // namespace teralune::ostrelle
