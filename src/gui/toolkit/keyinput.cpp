/*
 * Turns Qt key presses into Mac-style typed text, treating Control as Command, and reads the
 * clipboard's text.
 */
#include "gui/toolkit/keyinput.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

namespace teralune::ostrelle {

std::optional<QString> typedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    if (withCommand(event) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Qt's codes for A–Z run in order, so Control+Shift+K gives Key_K − Key_A = 10, then 'a' +
        // 10 = 'k', and Shift makes "K".
        const QChar letter(u'a' + (key - Qt::Key_A));
        return QString(event.modifiers() & Qt::ShiftModifier ? letter.toUpper() : letter);
    }
    if (withCommand(event) && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Digits ignore Shift here, so Control+Shift+1 gives "1".
        return QString(QChar(u'0' + (key - Qt::Key_0)));
    }
    // Keys with no text, such as arrows or a modifier alone, give nothing.
    if (event.text().isEmpty()) return std::nullopt;
    return event.text();
}

bool withCommand(const QKeyEvent& event) {
    return event.modifiers() & Qt::ControlModifier;
}

std::optional<QString> clipboardText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Nothing without mime data or text; a clipboard that holds empty text gives an empty string.
    if (!data || !data->hasText()) return std::nullopt;
    return data->text();
}

}  // namespace teralune::ostrelle
