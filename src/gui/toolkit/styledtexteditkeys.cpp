// The text entry field's keyboard: typing, pasting, select-all and the editing keys.

#include <QKeyEvent>

#include "gui/toolkit/keyinput.h"
#include "gui/toolkit/styledtextedit.h"

namespace teralune::ostrelle {

// Emptiness is read before any change, so reportTextChange can spot a switch between empty and
// non-empty.
void StyledTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool wasEmpty = text_.text.empty();
    std::optional<QString> input = typedCharacters(*event);
    // A typed space becomes "-", so it passes the character check.
    if (input) input->replace(u' ', u'-');
    // With the command modifier, a "v" swaps the typed input for the clipboard, which then meets
    // the same regex check as typing. An "a" selects all and returns at once.
    if (withCommand(*event) && input && input->contains(u'v')) {
        input = clipboardText();
    } else if (withCommand(*event) && input && input->contains(u'a')) {
        text_.selectAll();
        update();
        return;
    }
    // Return and Enter are ignored so the parent gets them. Other editing keys act before any
    // typed text is inserted.
    if (!editByKey(*event)) return;
    if (input && accepts(*input)) insert(*input);
    reportTextChange(wasEmpty);
}

bool StyledTextEdit::editByKey(QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event.ignore();
            return false;
        case Qt::Key_Backspace:
            text_.removePreviousSymbol();
            break;
        case Qt::Key_Left:
            text_.moveCaretBack();
            break;
        case Qt::Key_Right:
            text_.moveCaretForward();
            break;
        default:
            return true;
    }
    update();
    return true;
}

void StyledTextEdit::insert(const QString& input) {
    const std::string bytes = input.toStdString();
    // A single byte goes in as one character; longer input, such as a paste, goes in as a whole
    // string.
    if (bytes.size() == 1) {
        text_.insertChar(bytes.front());
    } else {
        text_.insertText(bytes);
    }
    update();
}

void StyledTextEdit::reportTextChange(bool wasEmpty) {
    const bool isEmpty = text_.text.empty();
    // Only switches report: emptying a non-empty field sends cleaned_, and filling an empty one
    // sends entered_.
    if (!wasEmpty && isEmpty) sendAction(cleaned_);
    if (wasEmpty && !isEmpty) sendAction(entered_);
}

}  // namespace teralune::ostrelle
