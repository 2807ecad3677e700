// The window calculations of the edit model: which part of the text is visible.

#include <algorithm>
#include <cmath>

#include "gui/toolkit/textwithvisiblearea.h"

namespace teralune::ostrelle::utils {

void TextWithVisibleArea::showWholeText() {
    visibleText = text;
    visibleCaretPos = caretPos;
    // The window starts at the text's start; a later scroll begins from here, not from an old
    // window's origin.
    visibleStart = 0;
    visibleTextWidth = width(visibleText);
}

void TextWithVisibleArea::showWindow(int from, int to) {
    // An origin past the end (a deleted selection reached beyond the window) stops at the end.
    visibleStart = std::clamp(from, 0, textSize());
    visibleText = substr(text, visibleStart, to);
    visibleTextWidth = width(visibleText);
}

void TextWithVisibleArea::calcVisibleText() {
    if (allVisible == 1) {
        showWholeText();
    } else if (visibleCaretPos >= visibleSize()) {
        calcVisibleTextToCaretPos();
    } else if (visibleCaretPos < 0) {
        calcVisibleTextFromCaretPos();
    } else {
        calcVisibleTextFromTheSameOrigin();
    }
}

void TextWithVisibleArea::calcVisibleTextToCaretPos() {
    if (allVisible == 1) {
        showWholeText();
        return;
    }
    for (int a = caretPos - 1; a >= 0; --a) {
        if (reachesEdge(substr(text, a, caretPos))) {
            showWindow(a + 1, caretPos);
            visibleCaretPos = visibleSize();
            return;
        }
    }
    calcVisibleTextFromStart();
}

void TextWithVisibleArea::calcVisibleTextFromStart() {
    // The whole text is tested too, and a text that fits is shown whole: the visible text never
    // keeps the bytes of an earlier text.
    for (int n = 1; n <= textSize(); ++n) {
        if (reachesEdge(substr(text, n))) {
            showWindow(0, n - 1);
            visibleCaretPos = caretPos;
            return;
        }
    }
    showWholeText();
}

void TextWithVisibleArea::calcVisibleTextFromCaretPos() {
    for (int n = caretPos + 1; n <= textSize(); ++n) {
        if (reachesEdge(substr(text, caretPos, n))) {
            showWindow(caretPos, n - 1);
            visibleCaretPos = 0;
            return;
        }
    }
    calcVisibleTextToEnd();
}

void TextWithVisibleArea::calcVisibleTextToEnd() {
    for (int i = textSize(); i >= 0; --i) {
        if (reachesEdge(substr(text, i, textSize()))) {
            showWindow(i, textSize());
            visibleCaretPos = std::max(caretPos - i, 0);
            return;
        }
    }
    showWholeText();
}

void TextWithVisibleArea::calcVisibleTextFromTheSameOrigin() {
    for (int n = visibleStart; n < textSize(); ++n) {
        if (reachesEdge(substr(text, visibleStart, n))) {
            showWindow(visibleStart, n - 1);
            return;
        }
    }
    showWindow(visibleStart, textSize());
}

void TextWithVisibleArea::calcVisibleTextAfterSelectionDelete() {
    const int after =
        (textSize() - visibleStart) - std::min(visibleSelection.first, visibleSelection.second);
    int i = textSize() - 1;
    while (i > 0 && !reachesEdge(substr(text, i, textSize()))) --i;
    showWindow(std::max(i, 0), textSize());
    visibleCaretPos = visibleSize() - after;
}

void TextWithVisibleArea::calcVisibleTextAfterCharDelete() {
    const int end = visibleSize() + visibleStart - 1;
    const int after = visibleSize() - visibleCaretPos - 1;
    for (int b = end; b >= 0; --b) {
        if (reachesEdge(substr(text, b, end))) {
            showWindow(b, end);
            visibleCaretPos = visibleSize() - after;
            return;
        }
    }
    // The window moves to the text's start, and the caret's visible index with it.
    visibleStart = 0;
    visibleCaretPos = caretPos;
    calcVisibleTextFromTheSameOrigin();
}

int TextWithVisibleArea::getVisibleTextPosLessThanWidth(float w) const {
    float previous = 0.0f;
    for (int i = 1; i < visibleSize(); ++i) {
        const float current = width(substr(visibleText, i));
        if (current > w) return std::abs(w - previous) > std::abs(w - current) ? i : i - 1;
        previous = current;
    }
    return visibleSize();
}

}  // namespace teralune::ostrelle::utils
