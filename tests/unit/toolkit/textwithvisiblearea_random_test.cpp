/*
 * Drives one text model through 2000 seeded runs of 200 random steps each and checks it after
 * every step. RandomEdits owns the generator and the model, and picks a character-width rule and
 * an area width per seed. It passes itself to each Step, so the step can draw random words,
 * characters and offsets. One step list holds every public operation in any order and is held only
 * to the length bounds. The other holds the gestures the entry field performs, which must also
 * keep the caret, the window start and the visible text on the text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gui/toolkit/textwithvisiblearea.h"

namespace teralune::ostrelle {
namespace {

using Model = utils::TextWithVisibleArea;

// Random steps on one model, with even or uneven character widths and areas from none at all to
// wider than any text.
class RandomEdits {
public:
    using Step = std::function<void(RandomEdits&)>;

    // A quarter of the seeds get a zero-width area and the rest get 1 to 400 points. Uneven widths
    // are 4 + c % 11 points, so 'a' (97) is 13 points wide; even ones are 9.5 points for every
    // character.
    explicit RandomEdits(unsigned seed) : random_(seed) {
        model_.maxWidth = pick(0, 3) == 0 ? 0.0f : static_cast<float>(pick(1, 400));
        const bool uneven = pick(0, 1) == 1;
        model_.measure = [uneven](const std::string& s) {
            float width = 0;
            for (char c : s) width += uneven ? static_cast<float>(4 + (c % 11)) : 9.5f;
            return width;
        };
    }

    void step(const std::vector<Step>& steps) {
        // Runs one entry of the list, chosen uniformly, on this object.
        steps[static_cast<std::size_t>(pick(0, static_cast<int>(steps.size()) - 1))](*this);
    }

    Model& model() { return model_; }
    // Ranges from -20 to 240, so clicks also land left of the area and far past its right edge.
    float offset() { return static_cast<float>(pick(0, 260)) - 20.0f; }
    // Indexes 0 to 6 pick one of the seven letters and never the terminating null.
    char character() { return "aZ9-wmi"[pick(0, 6)]; }
    std::string word() {
        // Lengths run from 0 to 40, which covers the empty word and words longer than the 32 bytes
        // the fixed-width tests see setText keep.
        std::string s(static_cast<std::size_t>(pick(0, 40)), 'a');
        for (char& c : s) c = character();
        return s;
    }

private:
    // Both ends are inclusive.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
    Model model_;
};

// Every operation in any order, including orders no field produces.
const std::vector<RandomEdits::Step> ANY_OPERATION = {
    [](RandomEdits& r) { r.model().setText(r.word()); },
    [](RandomEdits& r) { r.model().insertChar(r.character()); },
    [](RandomEdits& r) { r.model().insertText(r.word()); },
    [](RandomEdits& r) { r.model().removePreviousSymbol(); },
    [](RandomEdits& r) { r.model().removeNextSymbol(); },
    [](RandomEdits& r) { r.model().removeTextUnderSelection(); },
    [](RandomEdits& r) { r.model().moveCaretForward(); },
    [](RandomEdits& r) { r.model().moveCaretBack(); },
    [](RandomEdits& r) { r.model().moveCaretByClick(r.offset()); },
    [](RandomEdits& r) { r.model().startSelection(r.offset()); },
    [](RandomEdits& r) { r.model().processSelection(r.offset()); },
    [](RandomEdits& r) { r.model().finishSelection(r.offset()); },
    [](RandomEdits& r) { r.model().selectAll(); },
    [](RandomEdits& r) { r.model().resetSelection(); },
    [](RandomEdits& r) { r.model().calcVisibleText(); },
    [](RandomEdits& r) { r.model().calcVisibleTextAfterCharDelete(); },
    [](RandomEdits& r) { r.model().calcVisibleTextAfterSelectionDelete(); },
};

// What the text entry field does: clicks, double clicks and drags, keys and pastes, a new text.
const std::vector<RandomEdits::Step> FIELD_SESSION = {
    [](RandomEdits& r) { r.model().setText(r.word()); },
    [](RandomEdits& r) { r.model().insertChar(r.character()); },
    [](RandomEdits& r) { r.model().insertText(r.word()); },
    [](RandomEdits& r) { r.model().removePreviousSymbol(); },
    [](RandomEdits& r) { r.model().moveCaretForward(); },
    [](RandomEdits& r) { r.model().moveCaretBack(); },
    [](RandomEdits& r) { r.model().selectAll(); },
    [](RandomEdits& r) {  // click, or press, drag and release
        // resetSelection first ends any earlier drag, so each gesture starts with no selection.
        // The caret is then placed where the button was released.
        Model& m = r.model();
        m.resetSelection();
        m.startSelection(r.offset());
        m.processSelection(r.offset());
        const float release = r.offset();
        m.finishSelection(release);
        m.moveCaretByClick(release);
    },
    [](RandomEdits& r) {  // double click
        // A double click selects everything, then the release and the click at the same point
        // follow as in a single click.
        Model& m = r.model();
        m.resetSelection();
        m.selectAll();
        const float release = r.offset();
        m.finishSelection(release);
        m.moveCaretByClick(release);
    },
};

// An ASSERT here returns only from this helper, which is why runSessions checks HasFatalFailure
// itself.
void expectBounded(Model& model) {
    ASSERT_LE(model.text.size(), static_cast<std::size_t>(Model::MAX_TEXT_LENGTH));
    ASSERT_LE(model.visibleText.size(), static_cast<std::size_t>(Model::MAX_TEXT_LENGTH));
}

// The field's own sessions also keep the caret and the window on the text.
void expectInShape(Model& model) {
    expectBounded(model);
    const int size = static_cast<int>(model.text.size());
    ASSERT_GE(model.caretPos, 0);
    ASSERT_LE(model.caretPos, size);
    ASSERT_GE(model.visibleStart, 0);
    ASSERT_LE(model.visibleStart, size);
    // The visible text must be the slice of the text that starts at visibleStart.
    ASSERT_EQ(model.visibleText, model.text.substr(static_cast<std::size_t>(model.visibleStart),
                                                   model.visibleText.size()));
    if (model.allVisible == 1) {
        ASSERT_EQ(model.visibleText, model.text);
    }
}

void runSessions(const std::vector<RandomEdits::Step>& steps, void (*check)(Model&)) {
    // Fixed seeds make each run repeat exactly. The trace names the seed and step of a failure,
    // and the first fatal failure ends the whole test.
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        RandomEdits edits(seed);
        for (int i = 0; i < 200; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " step " + std::to_string(i));
            ASSERT_NO_THROW(edits.step(steps));
            check(edits.model());
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

// Arbitrary orders are held only to the size bounds.
TEST(TextWithVisibleAreaRandom, AnyOrderOfOperationsStaysBounded) {
    runSessions(ANY_OPERATION, expectBounded);
}

TEST(TextWithVisibleAreaRandom, FieldSessionsKeepCaretAndWindowOnTheText) {
    runSessions(FIELD_SESSION, expectInShape);
}

}  // namespace
}  // namespace teralune::ostrelle
