/*
 * Checks the text model's visible window with a fixed width of ten points per character. Each case
 * builds a model with tenPointModel and applies Step functions built by setText, type and repeat.
 * It then compares the text, the visible slice, its start, both caret positions and the
 * all-visible flag against a Window. expectWindow also holds the cached visible width to a fresh
 * measure. Further tests pin the width comparison each operation uses, the mapping from a point
 * offset to a character boundary, click and drag selection, and the clamping substr helper.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gui/toolkit/textwithvisiblearea.h"

namespace teralune::ostrelle {
namespace {

using Model = utils::TextWithVisibleArea;
using Step = std::function<void(Model&)>;

// Ten points a character in an area of 45 points: four characters fit, a fifth does not.
Model tenPointModel(float maxWidth = 45) {
    Model model;
    model.maxWidth = maxWidth;
    model.measure = [](const std::string& s) { return 10.0f * static_cast<float>(s.size()); };
    return model;
}

// The expected state, in the order the cases list it: all-visible flag, text, visible text,
// visible start, caret in the text, caret in the visible text.
struct Window {
    int allVisible;
    std::string text;
    std::string visibleText;
    int visibleStart;
    int caretPos;
    int visibleCaretPos;
};

void expectWindow(const Model& model, const Window& expected) {
    EXPECT_EQ(model.allVisible, expected.allVisible);
    EXPECT_EQ(model.text, expected.text);
    EXPECT_EQ(model.visibleText, expected.visibleText);
    EXPECT_EQ(model.visibleStart, expected.visibleStart);
    EXPECT_EQ(model.caretPos, expected.caretPos);
    EXPECT_EQ(model.visibleCaretPos, expected.visibleCaretPos);
    // visibleTextWidth is cached, so after every sequence it must match a fresh measure of
    // visibleText.
    EXPECT_FLOAT_EQ(model.visibleTextWidth, model.measure(model.visibleText));
}

Step setText(const std::string& s) {
    return [s](Model& m) { m.setText(s); };
}
Step type(const std::string& s) {
    // Types one character at a time through insertChar, unlike insertText, which takes the whole
    // string at once.
    return [s](Model& m) {
        for (char c : s) m.insertChar(c);
    };
}
// Takes a pointer to a member with no arguments, such as moveCaretBack, and calls it the given
// number of times.
Step repeat(int times, void (Model::*operation)()) {
    return [times, operation](Model& m) {
        for (int i = 0; i < times; ++i) (m.*operation)();
    };
}

struct Case {
    const char* name;
    std::vector<Step> steps;
    Window expected;
};

class EditSequences : public testing::TestWithParam<Case> {};

TEST_P(EditSequences, LeaveTheWindowOverTheCaret) {
    // Each case starts from a fresh 45-point model, where four characters fit.
    Model model = tenPointModel();
    for (const auto& step : GetParam().steps) step(model);
    expectWindow(model, GetParam().expected);
}

const std::string FORTY(40, 'z');

// abcdefgh is 80 points, so the window holds the four characters before the caret at 8 and starts
// at 4. Five moves back put the caret at 3, left of that window, so the window scrolls to start at
// 3. abcde is 50 points, just over 45, so it shows bcde from 1. Forty characters are cut to 32 and
// show bytes 28 to 31. In a full 32-byte text, 22 moves back leave the caret at 10, where typing b
// drops the last byte and moves the caret to 11.
INSTANTIATE_TEST_SUITE_P(
    TenPointsPerCharacter, EditSequences,
    testing::Values(
        Case{"WideTextEndsAtTheCaret", {setText("abcdefgh")}, {0, "abcdefgh", "efgh", 4, 8, 4}},
        Case{"NarrowTextIsWhole", {setText("abcd")}, {1, "abcd", "abcd", 0, 4, 4}},
        Case{"FiveCharactersReachTheEdge", {setText("abcde")}, {0, "abcde", "bcde", 1, 5, 4}},
        Case{"LongTextIsCut",
             {setText(FORTY)},
             {0, FORTY.substr(0, 32), FORTY.substr(28, 4), 28, 32, 4}},
        Case{"TypingScrolls", {type("abcdef")}, {0, "abcdef", "cdef", 2, 6, 4}},
        Case{"CaretBackPastTheWindowScrollsLeft",
             {setText("abcdefgh"), repeat(5, &Model::moveCaretBack)},
             {0, "abcdefgh", "defg", 3, 3, 0}},
        Case{"CaretForwardPastTheWindowScrollsRight",
             {setText("abcdefgh"), repeat(8, &Model::moveCaretBack),
              repeat(6, &Model::moveCaretForward)},
             {0, "abcdefgh", "cdef", 2, 6, 4}},
        Case{"MovesStopAtTheEnds",
             {setText("ab"), repeat(3, &Model::moveCaretForward), repeat(3, &Model::moveCaretBack),
              &Model::removePreviousSymbol},
             {1, "ab", "ab", 0, 0, 0}},
        Case{"ForwardDeleteAtTheEndDoesNothing",
             {setText("abc"), &Model::removeNextSymbol},
             {1, "abc", "abc", 0, 3, 3}},
        Case{"ForwardDeleteOfTheOnlyByteEmptiesBoth",
             {setText("a"), &Model::moveCaretBack, &Model::removeNextSymbol},
             {1, "", "", 0, 0, 0}},
        Case{"BackspaceAtTheWindowEndKeepsTheWindowEnd",
             {setText("abcdefgh"), &Model::removePreviousSymbol},
             {0, "abcdefg", "defg", 3, 7, 4}},
        Case{"BackspaceAtTheWindowStartScrolls",
             {setText("abcdefgh"), repeat(4, &Model::moveCaretBack), &Model::removePreviousSymbol},
             {0, "abcefgh", "cefgh", 2, 3, 1}},
        Case{"BackspaceUntilItFits",
             {setText("abcde"), &Model::removePreviousSymbol},
             {1, "abcd", "abcd", 0, 4, 4}},
        Case{"ForwardDeleteInsideAScrolledWindowPullsTheTailIn",
             {setText("abcdefg"), repeat(2, &Model::moveCaretBack), &Model::removeNextSymbol},
             {0, "abcdeg", "cdeg", 2, 5, 3}},
        Case{"FullTextDropsTheLastByteOnInsertBeforeItsEnd",
             {setText(std::string(32, 'a')), repeat(22, &Model::moveCaretBack), type("b")},
             {0, std::string(10, 'a') + "b" + std::string(21, 'a'), "baaa", 10, 11, 1}},
        Case{"FullTextWithTheCaretAtTheEndIgnoresInsert",
             {setText(std::string(32, 'a')), type("b")},
             {0, std::string(32, 'a'), "aaaa", 28, 32, 4}},
        // A text that stops fitting only as a whole is shown from its start, not left with the
        // bytes of the text before the insert.
        Case{"InsertThatJustOverflowsShowsTheNewText",
             {setText("abcd"), &Model::moveCaretBack, type("x")},
             {0, "abcxd", "abcx", 0, 4, 4}},
        // A text that fitted whole scrolls from its own start, not from an earlier window's.
        Case{"WindowOriginIsResetWhenTheWholeTextShows",
             {setText("abcdefgh"), setText("abcd"), repeat(2, &Model::moveCaretBack), type("x")},
             {0, "abxcd", "abxcd", 0, 3, 3}},
        // A backspace that moves the window to the text's start moves the caret's visible index
        // with it.
        Case{"BackspaceMovingTheWindowToTheStartKeepsTheCaret",
             {setText("abcdefg"), repeat(6, &Model::moveCaretBack),
              repeat(3, &Model::moveCaretForward), &Model::removePreviousSymbol},
             {0, "abcefg", "abce", 0, 3, 3}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(WidthComparisons, EachOperationUsesItsOwn) {
    // 40 points in a 40-point area: setText counts it as too wide, typing and deleting do not.
    Model typed = tenPointModel(40);
    typed.insertText("abcd");
    EXPECT_EQ(typed.allVisible, 1);

    Model set = tenPointModel(40);
    set.setText("abcd");
    EXPECT_EQ(set.allVisible, 0);

    // Starting from five characters means the delete path, not setText, judges whether the
    // remaining 40 points fit.
    Model deleted = tenPointModel(40);
    deleted.setText("abcde");
    deleted.removePreviousSymbol();
    EXPECT_EQ(deleted.allVisible, 1);
}

// The boundary nearest the width wins, and a width halfway between two boundaries gives the left
// one. 15 lies between 10 and 20 and gives 1, 25 gives 2, 38 is nearest 40 and gives 4, and widths
// at or below 0 give 0.
TEST(PositionForWidth, NearestBoundaryWithTiesToTheLeft) {
    Model model = tenPointModel();
    model.setText("abcd");
    const struct {
        float width;
        int expected;
    } cases[] = {{15, 1}, {16, 2}, {14, 1}, {38, 4}, {0, 0}, {-3, 0}, {25, 2}, {26, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(model.getVisibleTextPosLessThanWidth(c.width), c.expected);
    }
}

TEST(PositionForWidth, DoesNotMeasureTheWholeVisibleText) {
    Model model = tenPointModel();
    model.setText("abcd");
    std::vector<std::string> measured;
    // The measure is swapped in after setText, so only the lookup's own calls are recorded.
    model.measure = [&measured](const std::string& s) {
        measured.push_back(s);
        return 10.0f * static_cast<float>(s.size());
    };
    EXPECT_EQ(model.getVisibleTextPosLessThanWidth(38), 4);
    // Only the prefixes a, ab and abc are measured; boundary 4 is reached without measuring abcd.
    EXPECT_EQ(measured, (std::vector<std::string>{"a", "ab", "abc"}));
}

// The window stays efgh from 4. The click picks the nearest visible boundary, and the caret in the
// text is that boundary plus 4. So 14 gives 1 and 5, 16 gives 2 and 6, and 100 stops at 4 and 8.
TEST(CaretByClick, MovesBothCaretsByTheSameAmount) {
    const struct {
        float x;
        int visibleCaretPos;
        int caretPos;
    } cases[] = {{-3, 0, 4}, {0, 0, 4}, {14, 1, 5}, {16, 2, 6}, {39.9f, 4, 8}, {100, 4, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Model model = tenPointModel();
        model.setText("abcdefgh");
        model.moveCaretByClick(c.x);
        EXPECT_EQ(model.visibleCaretPos, c.visibleCaretPos);
        EXPECT_EQ(model.caretPos, c.caretPos);
        EXPECT_EQ(model.visibleText, "efgh");
    }
}

TEST(Selection, SelectAllThenTypeReplacesEverything) {
    // A text that fits and one that scrolls both end as the single character x with no selection
    // left.
    for (const std::string& text : {std::string("abc"), std::string("abcdefghij")}) {
        SCOPED_TRACE(text);
        Model model = tenPointModel();
        model.setText(text);
        model.selectAll();
        model.insertChar('x');
        expectWindow(model, {1, "x", "x", 0, 1, 1});
        EXPECT_EQ(model.selection, Model::Range(0, 0));
    }
}

TEST(Selection, RightToLeftDragIsReplacedFromItsLowerEnd) {
    Model model = tenPointModel();
    model.setText("abcd");
    // 36 is nearest boundary 4 and 12 is nearest 1, so the selection keeps its drag order as (4,
    // 1). Typing replaces b to d from the lower end, leaving ax.
    model.startSelection(36);
    model.processSelection(12);
    model.finishSelection(12);
    EXPECT_EQ(model.selection, Model::Range(4, 1));
    EXPECT_EQ(model.visibleSelection, Model::Range(4, 1));
    model.insertChar('x');
    expectWindow(model, {1, "ax", "ax", 0, 2, 2});
}

TEST(Selection, DragNeedsAStartAndResetEndsIt) {
    Model model = tenPointModel();
    model.setText("abcd");
    // Without startSelection, a drag step changes nothing.
    model.processSelection(12);
    EXPECT_EQ(model.selection, Model::Range(0, 0));
    model.startSelection(12);
    model.finishSelection(28);
    // finishSelection leaves the selecting flag set, and only resetSelection clears it, after
    // which drag steps are ignored again. 12 and 28 map to boundaries 1 and 3.
    EXPECT_TRUE(model.selecting);
    EXPECT_EQ(model.selection, Model::Range(1, 3));
    model.resetSelection();
    EXPECT_FALSE(model.selecting);
    model.processSelection(0);
    EXPECT_EQ(model.selection, Model::Range(0, 0));
}

TEST(Selection, DeletingASelectionInAScrolledTextPullsTheTailIn) {
    Model model = tenPointModel();
    model.setText("abcdefghij");  // window "ghij" from 6
    // Dragging from 0 to 20 in the window that starts at 6 selects text positions 6 to 8. The
    // backspace removes that selection and leaves the caret at 6.
    model.startSelection(0);
    model.processSelection(20);  // "gh"
    model.removePreviousSymbol();
    expectWindow(model, {0, "abcdefij", "defij", 3, 6, 3});
}

TEST(Selection, SetTextDropsTheOldSelection) {
    Model model = tenPointModel();
    model.setText("abcdefghij");
    model.selectAll();
    // The new text clears both selections, so typing appends at the caret at the end instead of
    // replacing anything.
    model.setText("abcdefgh");
    EXPECT_EQ(model.selection, Model::Range(0, 0));
    EXPECT_EQ(model.visibleSelection, Model::Range(0, 0));
    model.insertChar('x');
    EXPECT_EQ(model.text, "abcdefghx");
}

// substr(s, a, b) returns the bytes between positions a and b after clamping both to the string,
// and nothing when b is before a. The two-argument form returns the first n bytes, and nothing for
// a negative n.
TEST(Substr, PositionsStayInsideTheString) {
    const struct {
        int a;
        int b;
        std::string expected;
    } cases[] = {{0, 2, "ab"}, {1, 3, "bc"}, {2, 1, ""}, {-2, 2, "ab"}, {2, 99, "cd"}, {9, 12, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "," + std::to_string(c.b));
        EXPECT_EQ(Model::substr("abcd", c.a, c.b), c.expected);
    }
    EXPECT_EQ(Model::substr("abcd", 3), "abc");
    EXPECT_EQ(Model::substr("abcd", -1), "");
}

}  // namespace
}  // namespace teralune::ostrelle
