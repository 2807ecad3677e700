#pragma once

class QWidget;

namespace teralune::ostrelle {

// Lets the window system move the borderless window with the pointer from a press on a control.
void startWindowDrag(QWidget* pressed);

}  // namespace teralune::ostrelle
