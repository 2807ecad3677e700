/*
 * Hands the move of the pressed control's top-level window to the window system.
 */
#include "gui/toolkit/windowdrag.h"

#include <QWidget>
#include <QWindow>

namespace teralune::ostrelle {

void startWindowDrag(QWidget* pressed) {
    if (QWindow* window = pressed->window()->windowHandle()) window->startSystemMove();
}

}  // namespace teralune::ostrelle
