/*
 * Helpers for widget tests. An ActionRecorder registers itself as the application delegate for as
 * long as it lives and collects the text of each action it receives. A Stage widget, sized from
 * the window style, paints the "bg" image and records the key presses that reach it. The free
 * functions build mouse, enter and leave events and deliver them synchronously through
 * QApplication::sendEvent, and rendered() captures a control's own pixels for comparison.
 */
#pragma once

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QWidget>

#include "gui/toolkit/actiontarget.h"
#include "gui/toolkit/namedimages.h"
#include "gui/toolkit/styles.h"

namespace teralune::ostrelle::test {

inline const Styles& styles() {
    return Styles::styles();
}

// Stands in for the application's delegate and keeps the actions sent to it.
class ActionRecorder : public ActionTarget {
public:
    // Registration lasts exactly as long as the recorder: the constructor sets it and the
    // destructor clears it. Copying is deleted so that only one object clears the registration it
    // made.
    ActionRecorder() { setApplicationDelegate(this); }
    ~ActionRecorder() override { setApplicationDelegate(nullptr); }
    ActionRecorder(const ActionRecorder&) = delete;
    ActionRecorder& operator=(const ActionRecorder&) = delete;

    // Actions are appended in the order they arrive, so tests can compare the whole sequence.
    void perform(const Action& action) override { actions.append(QString::fromStdString(action)); }

    QStringList actions;
};

// A window-sized screen with the background picture; keeps the keys its children pass on.
class Stage : public QWidget {
public:
    Stage() {
        // The image folder is set to the test resources before the first paint, because paintEvent
        // asks for the named image "bg".
        setImageFolder(OSTRELLE_TEST_RESOURCES_DIR);
        // The style's window dimensions are cast to int, so any fractional part is truncated.
        resize(static_cast<int>(styles().window_.width), static_cast<int>(styles().window_.height));
    }

    QList<int> keys;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter(this).drawPixmap(0, 0, namedImage(QStringLiteral("bg")));
    }
    // Key events a child leaves unhandled propagate to the Stage in Qt, so this list holds what
    // the controls passed on, in order.
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

inline void sendMouse(QWidget* widget, QEvent::Type type, QPointF at,
                      Qt::MouseButtons buttons = Qt::NoButton,
                      Qt::MouseButton button = Qt::NoButton) {
    // The global position is derived from the same local point, so the local and global
    // coordinates always describe one spot. button is the button that changed; buttons is the
    // state held after the event.
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void moveTo(QWidget* widget, QPointF at) {
    sendMouse(widget, QEvent::MouseMove, at);
}

inline void press(QWidget* widget, QPointF at) {
    // For a press, the left button is both the changed button and the held state.
    sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

inline void release(QWidget* widget, QPointF at) {
    // For a release, the left button is the changed one, but no button is held any longer.
    sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
}

// The default point (1, 1) lies inside any widget that is at least 2×2 pixels.
inline void enter(QWidget* widget, QPointF at = {1, 1}) {
    QEnterEvent event(at, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

inline void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// The control's own drawing on a transparent image, without what lies behind it.
inline QImage rendered(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Only DrawChildren is passed, leaving out the window-background flag. Pixels the control does
    // not paint therefore keep the transparent fill, so tests can check alpha.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

}  // namespace teralune::ostrelle::test
