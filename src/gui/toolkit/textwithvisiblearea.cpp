/*
 * The editing half of the single-line edit model. Each edit changes `text` and `caretPos`
 * directly, then chooses one calcVisibleText* routine to rebuild the visible window, so
 * `visibleCaretPos` and `visibleStart` follow. A pending selection is consumed by replaceSelection
 * before any insert or delete. Pointer selection needs startSelection first; processSelection and
 * finishSelection then move only the selection's moving end.
 */
#include "gui/toolkit/textwithvisiblearea.h"

#include <algorithm>

namespace teralune::ostrelle::utils {

std::string TextWithVisibleArea::substr(const std::string& s, int n) {
    return substr(s, 0, n);
}

// Example: for "abcdef", (4, 2) gives from 4 and to 4, so the result is empty; (-3, 10) gives the
// whole string.
std::string TextWithVisibleArea::substr(const std::string& s, int a, int b) {
    const int size = static_cast<int>(s.size());
    const int from = std::clamp(a, 0, size);
    const int to = std::clamp(b, from, size);
    return s.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// With no measure every width is 0, so fits and reachesEdge depend only on maxWidth; at its
// default of 0 both are true.
float TextWithVisibleArea::width(const std::string& s) const {
    return measure ? measure(s) : 0.0f;
}

void TextWithVisibleArea::setText(const std::string& newText) {
    // Anything past MAX_TEXT_LENGTH bytes is cut off, and the caret goes to the end.
    text = substr(newText, MAX_TEXT_LENGTH);
    caretPos = textSize();
    // An old selection indexes the old text: it goes in either case.
    selection = visibleSelection = {0, 0};
    // reachesEdge counts an exact fit as too wide, so such a text is shown as a window scrolled to
    // the caret.
    if (reachesEdge(text)) {
        allVisible = 0;
        calcVisibleTextToCaretPos();
    } else {
        allVisible = 1;
        showWholeText();
    }
}

// Returns true only when it deleted something; the Backspace and Delete handlers then treat that
// as the whole key press.
bool TextWithVisibleArea::replaceSelection() {
    if (selection.first == selection.second) return false;
    // The anchor may be the larger end, so the caret goes to the smaller one: a selection of (5,
    // 2) puts it at 2.
    caretPos = std::clamp(std::min(selection.first, selection.second), 0, textSize());
    visibleCaretPos = std::min(visibleSelection.first, visibleSelection.second);
    removeTextUnderSelection();
    if (allVisible != 0) {
        calcVisibleText();
    } else {
        calcVisibleTextFromTheSameOrigin();
        // "a" serves as a sample character: if one more would still fit, the window is moved so
        // that it ends at the text's end.
        if (fits(visibleText + "a")) calcVisibleTextAfterSelectionDelete();
    }
    resetSelection();
    return true;
}

void TextWithVisibleArea::removeTextUnderSelection() {
    const int from = std::clamp(std::min(selection.first, selection.second), 0, textSize());
    const int to = std::clamp(std::max(selection.first, selection.second), from, textSize());
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    // This only ever switches to whole-text mode; it never switches back to a window.
    if (fits(text)) allVisible = 1;
}

void TextWithVisibleArea::insertChar(char c) {
    insertText(std::string(1, c));
}

void TextWithVisibleArea::insertText(const std::string& inserted) {
    // Typed text replaces a selection and lands where the selection started.
    replaceSelection();
    insertAtCaret(inserted);
    calcVisibleText();
}

void TextWithVisibleArea::insertAtCaret(const std::string& inserted) {
    const int at = std::clamp(caretPos, 0, textSize());
    // Example: a 30-byte text with the caret at 30 and 5 bytes inserted grows to 35 bytes and is
    // resized to 32, leaving the caret at min(35, 32) = 32.
    const int added = static_cast<int>(std::min<std::size_t>(inserted.size(), MAX_TEXT_LENGTH));
    text.insert(static_cast<std::size_t>(at), inserted);
    text.resize(std::min<std::size_t>(text.size(), MAX_TEXT_LENGTH));
    if (!fits(text)) allVisible = 0;
    caretPos = std::min(at + added, MAX_TEXT_LENGTH);
    visibleCaretPos = std::min(visibleCaretPos + added, MAX_TEXT_LENGTH);
}

void TextWithVisibleArea::removePreviousSymbol() {
    // Nothing happens when the caret is at 0, since there is no byte before it.
    if (replaceSelection() || caretPos <= 0 || caretPos > textSize()) return;
    text.erase(static_cast<std::size_t>(caretPos - 1), 1);
    if (fits(text)) {
        allVisible = 1;
        moveCaretBack();
        calcVisibleText();
    } else if (visibleCaretPos == 0) {
        moveCaretBack();
    } else if (visibleCaretPos == visibleSize()) {
        moveCaretBack();
        calcVisibleTextToCaretPos();
    } else {
        // The caret is inside the window, so text from the left is pulled in to fill the byte that
        // was freed.
        moveCaretBack();
        calcVisibleTextAfterCharDelete();
    }
}

void TextWithVisibleArea::removeNextSymbol() {
    if (replaceSelection() || caretPos < 0 || caretPos >= textSize()) return;
    // A one-byte text is emptied directly, together with the window and both caret indices.
    if (textSize() == 1) {
        text.clear();
        visibleText.clear();
        caretPos = visibleCaretPos = 0;
    } else {
        text.erase(static_cast<std::size_t>(caretPos), 1);
    }
    if (fits(text)) {
        allVisible = 1;
        calcVisibleText();
        return;
    }
    // With the caret at the window's right end, the window is left as it is.
    if (visibleCaretPos == visibleSize()) return;
    calcVisibleTextFromTheSameOrigin();
    if (!reachesEdge(visibleText + "a")) {
        // Room for more: let the window end at the text's end, the caret staying where it was.
        const int after = visibleSize() - visibleCaretPos;
        caretPos = textSize();
        calcVisibleTextToCaretPos();
        // Example: window size 10 and caret 6 give after = 4, so after the window is re-laid to
        // end at the text's end, the caret is put 4 bytes before that end.
        caretPos -= after;
        visibleCaretPos = visibleSize() - after;
    }
}

void TextWithVisibleArea::moveCaretForward() {
    if (caretPos >= textSize()) return;
    resetSelection();
    ++caretPos;
    ++visibleCaretPos;
    // Reaching the index equal to visibleSize also triggers a recompute, not only moving past it.
    if (visibleCaretPos < 0 || visibleCaretPos >= visibleSize()) calcVisibleText();
}

void TextWithVisibleArea::moveCaretBack() {
    if (caretPos <= 0) return;
    resetSelection();
    --caretPos;
    --visibleCaretPos;
    if (visibleCaretPos < 0 || visibleCaretPos >= visibleSize()) calcVisibleText();
}

// The caret moves through the text by the same amount as within the window: going from 3 to 7 adds
// 4 to caretPos.
void TextWithVisibleArea::moveCaretByClick(float x) {
    const int old = visibleCaretPos;
    if (x <= visibleTextStart()) {
        visibleCaretPos = 0;
    } else if (x >= visibleTextWidth) {
        visibleCaretPos = visibleSize();
    } else {
        visibleCaretPos = getVisibleTextPosLessThanWidth(x);
    }
    caretPos += visibleCaretPos - old;
}

// Starts with an empty selection at the click point; `selecting` allows the drag updates that
// follow.
void TextWithVisibleArea::startSelection(float x) {
    const int old = visibleCaretPos;
    const int position = getVisibleTextPosLessThanWidth(x);
    visibleCaretPos = position;
    caretPos -= old - position;
    selection = {caretPos, caretPos};
    visibleSelection = {position, position};
    selecting = true;
}

void TextWithVisibleArea::processSelection(float x) {
    moveSelectionEnd(x);
}

void TextWithVisibleArea::finishSelection(float x) {
    moveSelectionEnd(x);
}

void TextWithVisibleArea::moveSelectionEnd(float x) {
    // Does nothing until startSelection has run, or again after resetSelection.
    if (!selecting) return;
    const int old = visibleCaretPos;
    const int position = getVisibleTextPosLessThanWidth(x);
    visibleCaretPos = position;
    caretPos -= old - position;
    // The anchor stays where it is, so dragging left leaves first greater than second.
    selection.second = caretPos;
    visibleSelection.second = position;
}

// Neither the caret nor `selecting` is changed.
void TextWithVisibleArea::selectAll() {
    selection = {0, textSize()};
    visibleSelection = {0, visibleSize()};
}

void TextWithVisibleArea::resetSelection() {
    selection = visibleSelection = {0, 0};
    selecting = false;
}

}  // namespace teralune::ostrelle::utils
