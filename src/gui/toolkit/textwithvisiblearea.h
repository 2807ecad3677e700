#pragma once

#include <functional>
#include <string>
#include <utility>

namespace teralune::ostrelle::utils {

// The single-line edit model: a short text, a caret, a selection, and the window of the text that
// fits into `maxWidth` points (the visible text). Widths come from `measure`; positions handed in
// are offsets in points from the left end of the visible text. Indices are byte indices, in the
// whole text or in the visible text, and every operation keeps the two in step.
class TextWithVisibleArea {
public:
    static constexpr int MAX_TEXT_LENGTH = 32;
    using Range = std::pair<int, int>;  // (anchor, moving end); the anchor may be the larger

    int allVisible = 1;  // 1: the visible text is the whole text; 0: it is a window
    float maxWidth = 0;
    std::string text;
    std::string visibleText;
    int caretPos = 0;
    int visibleCaretPos = 0;
    Range visibleSelection{0, 0};
    Range selection{0, 0};
    std::function<float(const std::string&)> measure;
    float visibleTextWidth = 0;
    int visibleStart = 0;  // index in `text` of the visible text's first byte
    bool selecting = false;

    void setText(const std::string& newText);
    void insertChar(char c);
    void insertText(const std::string& inserted);
    void removePreviousSymbol();
    void removeNextSymbol();
    void removeTextUnderSelection();
    void moveCaretForward();
    void moveCaretBack();
    void moveCaretByClick(float x);
    void startSelection(float x);
    void processSelection(float x);
    void finishSelection(float x);
    void selectAll();
    void resetSelection();

    void calcVisibleText();
    void calcVisibleTextToCaretPos();
    void calcVisibleTextFromStart();
    void calcVisibleTextFromCaretPos();
    void calcVisibleTextToEnd();
    void calcVisibleTextFromTheSameOrigin();
    void calcVisibleTextAfterSelectionDelete();
    void calcVisibleTextAfterCharDelete();

    int getVisibleTextPosLessThanWidth(float w) const;
    float visibleTextStart() const { return 0.0f; }

    // prefix(n) and substring(a, b) (b excluded). Positions are pulled inside the string and an
    // inverted pair gives the empty string, so no caller reads outside it.
    static std::string substr(const std::string& s, int n);
    static std::string substr(const std::string& s, int a, int b);

private:
    float width(const std::string& s) const;
    // The two comparisons with the area's width; each operation uses its own.
    bool fits(const std::string& s) const { return width(s) <= maxWidth; }
    bool reachesEdge(const std::string& s) const { return width(s) >= maxWidth; }
    int textSize() const { return static_cast<int>(text.size()); }
    int visibleSize() const { return static_cast<int>(visibleText.size()); }
    void showWholeText();
    void showWindow(int from, int to);
    bool replaceSelection();
    void insertAtCaret(const std::string& inserted);
    void moveSelectionEnd(float x);
};

}  // namespace teralune::ostrelle::utils
