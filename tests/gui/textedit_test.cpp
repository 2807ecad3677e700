/*
 * Tests the resolver-ID StyledTextEdit: which characters typing, pasting and setText accept, the
 * selectors it fires, selection by mouse, hover, the blinking of the caret, and the scrolling of
 * long text. init builds one edit on a fresh Stage with its entered, cleaned and click selectors
 * set, then creates the recorder. cleanup drops the recorder and then the stage, which, as the
 * edit's Qt parent, deletes edit_ along with itself. Positions inside the field come from
 * boundary(), which measures text with the edit's own model, so the tests follow its font metrics.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "gui/toolkit/styledtextedit.h"
#include "toolkittest.h"

namespace teralune::ostrelle::test {

class TextEditTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Stage> stage_;
    // Owned by stage_, not by this class, and replaced in each init.
    StyledTextEdit* edit_ = nullptr;
    std::unique_ptr<ActionRecorder> recorder_;

    // x in the field of the boundary after the first n characters of the visible text.
    qreal boundary(int n) const {
        const auto& model = edit_->model();
        // n counts from the start of visibleText, so after scrolling it counts visible characters,
        // not characters of the whole text.
        return 45 + model.measure(model.visibleText.substr(0, static_cast<std::size_t>(n)));
    }

private slots:
    void init() {
        stage_ = std::make_unique<Stage>();
        edit_ = new StyledTextEdit(styles().resolverIdEdit_, true, stage_.get());
        edit_->setEntered("identifierEntered");
        edit_->setCleaned("identifierCleaned");
        edit_->setClickSelector("onResolverIdClicked");
        recorder_ = std::make_unique<ActionRecorder>();
    }

    void cleanup() {
        recorder_.reset();
        stage_.reset();
    }

    void takesItsPlaceAndWidth() {
        QCOMPARE(edit_->geometry(), QRect(54, 167, 242, 40));
        QCOMPARE(edit_->model().maxWidth, 177.0f);
        StyledTextEdit plain(styles().clientNameEdit_, false);
        QCOMPARE(plain.geometry(), QRect(54, 225, 242, 40));
        QCOMPARE(plain.model().maxWidth, 192.0f);
    }

    void spaceTypesDash() {
        // A typed space is turned into a dash.
        QTest::keyClicks(edit_, "ab c");
        QCOMPARE(edit_->text(), QStringLiteral("ab-c"));
    }

    void otherCharactersAreDropped() {
        // Underscore, colon, dot and slash are dropped while the letters pass.
        QTest::keyClicks(edit_, "a_b:c.d/");
        QCOMPARE(edit_->text(), QStringLiteral("abcd"));
    }

    void paste_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("expected");
        // A clipboard text with any rejected character is refused as a whole, so the selected xyz
        // stays. A space is not turned into a dash on paste.
        QTest::newRow("space fails the filter") << "ab cd"
                                                << "xyz";
        QTest::newRow("dash passes") << "ab-cd"
                                     << "ab-cd";
        QTest::newRow("empty replaces the selection") << ""
                                                      << "";
    }

    void paste() {
        QFETCH(QString, clipboard);
        QFETCH(QString, expected);
        edit_->setText(QStringLiteral("xyz"), false);
        // Selects all, so that the paste replaces the whole text.
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit_->text(), expected);
    }

    void commandWithOtherLettersTypesThem() {
        // Ctrl with a letter other than A or V types that letter, so Ctrl+C here types c instead
        // of copying.
        QTest::keyClick(edit_, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(edit_->text(), QStringLiteral("c"));
    }

    void returnGoesToTheParent() {
        edit_->setText(QStringLiteral("abc"), false);
        QTest::keyClick(edit_, Qt::Key_Return);
        // The edit does not handle Return: the stage receives it, the text stays unchanged and no
        // selector fires.
        QCOMPARE(stage_->keys, QList<int>{Qt::Key_Return});
        QCOMPARE(edit_->text(), QStringLiteral("abc"));
        QVERIFY(recorder_->actions.isEmpty());
    }

    void enteredAndCleaned() {
        QTest::keyClick(edit_, Qt::Key_A);
        QCOMPARE(recorder_->actions, QStringList{"identifierEntered"});
        // Typing b into a field that already has text adds no second entered action.
        QTest::keyClick(edit_, Qt::Key_B);
        QTest::keyClick(edit_, Qt::Key_Left);
        // With the caret between a and b, this deletes a. The text stays non-empty, so nothing
        // fires.
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QCOMPARE(recorder_->actions, QStringList{"identifierEntered"});
        QCOMPARE(edit_->text(), QStringLiteral("b"));
        QTest::keyClick(edit_, Qt::Key_Right);
        // Removing the last character empties the field and fires cleaned.
        QTest::keyClick(edit_, Qt::Key_Backspace);
        QCOMPARE(recorder_->actions, (QStringList{"identifierEntered", "identifierCleaned"}));
    }

    void selectAllThenTypeReplaces() {
        edit_->setText(QStringLiteral("abc-12"), false);
        QTest::keyClick(edit_, Qt::Key_A, Qt::ControlModifier);
        QVERIFY(recorder_->actions.isEmpty());
        // The selection is given as visible positions from start to end, 0 to 6 for six
        // characters.
        QCOMPARE(edit_->model().visibleSelection, (std::pair{0, 6}));
        QTest::keyClick(edit_, Qt::Key_X);
        // Replacing all the text with x keeps it non-empty, so neither entered nor cleaned fires.
        QCOMPARE(edit_->text(), QStringLiteral("x"));
        QVERIFY(recorder_->actions.isEmpty());
    }

    void doubleClickSelectsAllAndClickPlacesTheCaret() {
        edit_->setText(QStringLiteral("abcdef"), false);
        const QPointF at(boundary(2), 20);
        press(edit_, at);
        release(edit_, at);
        sendMouse(edit_, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        release(edit_, at);
        QCOMPARE(edit_->model().selection, (std::pair{0, 6}));
        QVERIFY(edit_->isEditing());

        press(edit_, at);
        release(edit_, at);
        QCOMPARE(edit_->model().selection, (std::pair{2, 2}));
        QCOMPARE(edit_->model().caretPos, 2);
        // The click selector fires once per press, the double-click press included, which gives
        // three.
        QCOMPARE(recorder_->actions.count("onResolverIdClicked"), 3);
    }

    void dragSelectsFromThePressPoint() {
        edit_->setText(QStringLiteral("abcdef"), false);
        press(edit_, {boundary(4), 20});
        sendMouse(edit_, QEvent::MouseMove, {boundary(2), 20}, Qt::LeftButton);
        sendMouse(edit_, QEvent::MouseMove, {boundary(1), 20}, Qt::LeftButton);
        release(edit_, {boundary(1), 20});
        // The selection keeps the press point as its first end and the last move as its second, so
        // dragging left gives 4 to 1. Typing z then replaces b, c and d.
        QCOMPARE(edit_->model().selection, (std::pair{4, 1}));
        QTest::keyClick(edit_, Qt::Key_Z);
        QCOMPARE(edit_->text(), QStringLiteral("azef"));
    }

    void setTextWithTheCheck_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("actions");
        // With the check on, a text holding an underscore or a colon is refused whole, the old
        // text is kept and nothing fires.
        QTest::newRow("underscore") << "ab_c"
                                    << "old" << QStringList{};
        QTest::newRow("colon") << "abc:office"
                               << "old" << QStringList{};
        QTest::newRow("accepted") << "abc-123"
                                  << "abc-123" << QStringList{"identifierEntered"};
        QTest::newRow("empty") << ""
                               << "" << QStringList{"identifierEntered"};
    }

    void setTextWithTheCheck() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QStringList, actions);
        edit_->setText(QStringLiteral("old"), false);
        // The first call, made without the check, fires nothing, so the actions come from this
        // call alone.
        edit_->setText(text, true);
        QCOMPARE(edit_->text(), expected);
        QCOMPARE(recorder_->actions, actions);
    }

    void setTextWithoutTheCheckTakesAnything() {
        // Without the check, a space and capital letters go in unchanged and no selector fires.
        edit_->setText(QStringLiteral("Mac mini"), false);
        QCOMPARE(edit_->text(), QStringLiteral("Mac mini"));
        QVERIFY(recorder_->actions.isEmpty());
    }

    void hoverFollowsTheOutline() {
        moveTo(edit_, {120, 20});
        QVERIFY(edit_->isHovered());
        QCOMPARE(edit_->cursor().shape(), Qt::IBeamCursor);
        moveTo(edit_, {1, 1});  // outside the rounded corner
        QVERIFY(!edit_->isHovered());
        QCOMPARE(edit_->cursor().shape(), Qt::ArrowCursor);
        // While disabled, the cursor stays an arrow over the field.
        edit_->setControlEnabled(false);
        moveTo(edit_, {120, 20});
        QCOMPARE(edit_->cursor().shape(), Qt::ArrowCursor);
        leave(edit_);
        QVERIFY(!edit_->isHovered());
    }

    void caretBlinksOnATimer() {
        edit_->setText(QStringLiteral("ab"), false);
        // Pressing 20 past the end of the text puts the caret after the second character.
        const QPointF end(boundary(2) + 20, 20);
        press(edit_, end);
        release(edit_, end);
        const int caretX = static_cast<int>(boundary(2));
        const auto caretShown = [&] {
            return rendered(edit_).pixelColor(caretX, 20).alpha() > 200;
        };
        // Successive renders alternate between caret shown and caret hidden.
        QVERIFY(caretShown());
        QVERIFY(!caretShown());
        QVERIFY(caretShown());

        int paints = 0;
        struct PaintCounter : QObject {
            int* count;
            explicit PaintCounter(int* c) : count(c) {}
            // Counts paint events without consuming them: returning false lets the painting go on.
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint) ++*count;
                return false;
            }
        } counter(&paints);
        edit_->installEventFilter(&counter);
        stage_->show();
        QVERIFY(QTest::qWaitForWindowExposed(stage_.get()));
        const int afterShow = paints;
        // Once the stage is shown, at least two more paints within three seconds show that a timer
        // repaints the field on its own.
        QTRY_VERIFY_WITH_TIMEOUT(paints >= afterShow + 2, 3000);
        // Removed before counter goes out of scope at the end of the slot.
        edit_->removeEventFilter(&counter);
    }

    void disabledFieldDimsAndStillEdits() {
        edit_->setText(QStringLiteral("ab"), false);
        const QPointF end(boundary(2) + 20, 20);
        press(edit_, end);
        release(edit_, end);
        edit_->setControlEnabled(false);
        const int caretX = static_cast<int>(boundary(2));
        const QImage first = rendered(edit_);
        const QImage second = rendered(edit_);
        // Disabled, the caret stays faint in both renders, so it does not blink back on. Typing
        // still edits the text.
        QVERIFY(first.pixelColor(caretX, 20).alpha() < 100);
        QVERIFY(second.pixelColor(caretX, 20).alpha() < 100);
        QTest::keyClick(edit_, Qt::Key_C);
        QCOMPARE(edit_->text(), QStringLiteral("abc"));
    }

    void longTextScrollsAndKeepsItsLimit() {
        QTest::keyClicks(edit_, QString(40, u'w'));
        // Of the 40 characters typed, only 32 are kept.
        QCOMPARE(edit_->text().size(), 32);
        QCOMPARE(edit_->model().allVisible, 0);
        // The visible part stays within 20 of the 177 maxWidth, so the text is scrolled rather
        // than drawn in full.
        QVERIFY(edit_->model().measure(edit_->model().visibleText) < 177 + 20);
    }
};

}  // namespace teralune::ostrelle::test

// QTEST_MAIN supplies main() and the application object that the clipboard and widgets need.
QTEST_MAIN(teralune::ostrelle::test::TextEditTest)
#include "textedit_test.moc"
