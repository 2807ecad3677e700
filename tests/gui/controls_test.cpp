/*
 * Unit tests for the styled toolkit controls, run by QtTest: colour and string conversions, frame
 * placement, font fallback, the bundled pictures, and the press, hover, paint and hit-test
 * behaviour of each kind of control. init() builds a fresh Stage and ActionRecorder before every
 * slot and cleanup() drops them, so no recorded action carries over from one test to the next.
 * Presses are judged by recorder_->actions, which the tests expect to list the selectors the
 * controls fired, in order. Drawing is judged by reading pixels from rendered images.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <memory>

#include "core/texts.h"
#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/styledbarlabel.h"
#include "gui/toolkit/styledbuttonwithprogress.h"
#include "gui/toolkit/styleddropdown.h"
#include "gui/toolkit/styledimagebutton.h"
#include "gui/toolkit/styledlabelwithstate.h"
#include "gui/toolkit/styledmultilinetextfield.h"
#include "gui/toolkit/styledroundedbutton.h"
#include "gui/toolkit/styledtextbutton.h"
#include "toolkittest.h"

namespace teralune::ostrelle::test {

namespace {

// Whether any fully drawn pixel of an area passes a test.
template <typename Test>
bool anyPixel(const QImage& image, const QRect& area, Test test) {
    // Both loops are inclusive because QRect::bottom() and right() are the last row and column
    // inside the area. An empty area runs no iteration.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Alpha above 200 skips antialiased edges and see-through pixels, whose blended colour
            // could match either test by accident.
            if (pixel.alpha() > 200 && test(pixel)) return true;
        }
    }
    // Also reached for an empty area or an image with no drawn pixel.
    return false;
}

}  // namespace

class ControlsTest : public QObject {
    Q_OBJECT

private:
    // Passed as the parent of each control under test and replaced for every slot.
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<ActionRecorder> recorder_;

private slots:
    void init() {
        stage_ = std::make_unique<Stage>();
        recorder_ = std::make_unique<ActionRecorder>();
    }

    void cleanup() {
        // Dropped in the reverse of the order init builds them in.
        recorder_.reset();
        stage_.reset();
    }

    void colourChannelsAreFractionsOf255() {
        // Worked: 95/255 ≈ 0.372549 and 216/255 ≈ 0.847059, so color() takes channels from 0 to
        // 255 and the alpha as a fraction from 0 to 1.
        const QColor green = color({95, 216, 0}, 0.85f);
        QVERIFY(qAbs(green.redF() - 0.372549) < 1e-4);
        QVERIFY(qAbs(green.greenF() - 0.847059) < 1e-4);
        // Blue is exactly zero, so only this channel is compared exactly; the others allow 1e-4
        // for float rounding.
        QCOMPARE(green.blueF(), 0.0f);
        QVERIFY(qAbs(green.alphaF() - 0.85) < 1e-4);
    }

    void transformKeepsOrderAndCharacters() {
        // A non-ASCII word must survive the wide-string conversion, and an empty line must stay as
        // an empty entry in its place rather than be dropped.
        QCOMPARE(transform({L"Grüße", L"", L"line 3"}),
                 (QStringList{QStringLiteral("Grüße"), QString(), QStringLiteral("line 3")}));
        // An empty input list gives an empty list.
        QVERIFY(transform({}).isEmpty());
    }

    void framesAreTurnedToATopLeftOrigin() {
        // The edit's style converts to a 242 by 40 rectangle with its origin at the top-left, the
        // same rectangle the text edit tests expect for its geometry.
        QCOMPARE(styleFrame(styles().resolverIdEdit_), QRect(54, 167, 242, 40));
        // The bars reach past the bottom edge and are pulled up to it.
        QCOMPARE(styleFrame(styles().statusBarConfigured_), QRect(0, 391, 355, 30));
    }

    void verdanaFallsBackToAnInstalledFace() {
        // Requires DejaVu Sans to be installed on the test host.
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
        // Either Verdana itself or one of its substitutes is accepted, so the test passes on hosts
        // with or without Verdana.
        const QStringList acceptable =
            QStringList{QStringLiteral("Verdana")} + verdanaSubstitutes();
        const QFontInfo regular(verdana(14));
        // QFontInfo reports the face actually matched rather than the one asked for; on failure
        // its family name is printed.
        QVERIFY2(acceptable.contains(regular.family()), qPrintable(regular.family()));
        QCOMPARE(regular.pixelSize(), 14);
        QVERIFY(!regular.bold());
        const QFontInfo bold(verdanaBold(14));
        QVERIFY2(acceptable.contains(bold.family()), qPrintable(bold.family()));
        QVERIFY(bold.bold());
    }

    // Most sizes are taken from the style that shows the picture, so a changed style and a changed
    // picture must agree. Pictures with no style of their own get fixed sizes.
    void everyNamedPictureIsBundledAtItsSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Style width and height are truncated to int for the comparison.
        const auto side = [](const Style& style) {
            return QSize(static_cast<int>(style.width), static_cast<int>(style.height));
        };
        QTest::newRow("key") << "key" << side(styles().keyImage_);
        QTest::newRow("dropdownicon") << "dropdownicon" << QSize(16, 16);
        QTest::newRow("progress") << "progress" << QSize(30, 30);
        QTest::newRow("bg") << "bg" << side(styles().window_);
        QTest::newRow("logo") << "logo" << side(styles().logoLabel_);
        QTest::newRow("settingsicon") << "settingsicon" << side(styles().settingsButton_);
        QTest::newRow("helpicon") << "helpicon" << side(styles().helpButton_);
        QTest::newRow("winclose") << "winclose" << side(styles().closeButton_);
        QTest::newRow("winmin") << "winmin" << side(styles().minimizeButton_);
        QTest::newRow("mac_settings") << "mac_settings" << side(styles().macSettingsImage_);
        QTest::newRow("install_image")
            << "install_image" << side(styles().installationInstructionImage_);
        QTest::newRow("ostrellesuccess") << "ostrellesuccess" << side(styles().successImage_);
        QTest::newRow("ostrelleerror") << "ostrelleerror" << side(styles().failureImage_);
        QTest::newRow("AppIcon") << "AppIcon" << QSize(128, 128);
    }

    void everyNamedPictureIsBundledAtItsSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QPixmap picture = namedImage(name);
        QVERIFY(!picture.isNull());
        // deviceIndependentSize divides by the device pixel ratio, so a high-resolution picture
        // still matches its size in points.
        QCOMPARE(picture.deviceIndependentSize().toSize(), size);
    }

    void unknownPictureIsNull() { QVERIFY(namedImage(QStringLiteral("no-such-picture")).isNull()); }

    void dropdownPressOnItsPicture_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("index");
        // Three values from the first: stepping back gives the third, stepping on the second.
        QTest::newRow("upper half") << QPoint(265, 21) << true << 2;
        // The button spans y 13 to 29 with its middle at 21. A press at 21 counts as the upper
        // half and steps back; a press at 22 counts as the lower half and steps on.
        QTest::newRow("lower half") << QPoint(265, 22) << true << 1;
        // x 276 and y 29 are the far edges of the 16-point square at (260, 13) and still hit. x
        // 259 and y 30 fall just outside it and leave the value on the first.
        QTest::newRow("right edge") << QPoint(276, 21) << true << 2;
        QTest::newRow("bottom edge") << QPoint(265, 29) << true << 1;
        QTest::newRow("left of it") << QPoint(259, 21) << true << 0;
        QTest::newRow("below it") << QPoint(265, 30) << true << 0;
        // A disabled dropdown ignores a press that would otherwise step back.
        QTest::newRow("disabled") << QPoint(265, 21) << false << 0;
    }

    void dropdownPressOnItsPicture() {
        QFETCH(QPoint, at);
        QFETCH(bool, enabled);
        QFETCH(int, index);
        StyledDropdown dropdown(styles().preferedProtocolDropdown_, stage_.get());
        // Pins the button square that the data rows are worked against.
        QCOMPARE(dropdown.buttonRect(), QRectF(260, 13, 16, 16));
        const std::vector<std::wstring> values{L"first", L"second", L"third"};
        dropdown.setValues(values);
        dropdown.setControlEnabled(enabled);
        press(&dropdown, at);
        // index selects the expected value among first, second and third.
        QCOMPARE(dropdown.curValue(), values[static_cast<std::size_t>(index)]);
    }

    void dropdownWrapsAround() {
        StyledDropdown dropdown(styles().preferedProtocolDropdown_, stage_.get());
        dropdown.setValues(Texts::preferredProtocolValues_);
        dropdown.next();
        QCOMPARE(dropdown.curValue(), Texts::nativeProtocolText_);
        dropdown.next();
        // Two steps forward from the first value come back to managed, so stepping past the last
        // value wraps to the first.
        QCOMPARE(dropdown.curValue(), Texts::managedProtocolText_);
        dropdown.previous();
        QCOMPARE(dropdown.curValue(), Texts::nativeProtocolText_);
        // A value not in the list is ignored and the current one is kept.
        dropdown.setCurrentValue(L"Unknown");
        QCOMPARE(dropdown.curValue(), Texts::nativeProtocolText_);
        dropdown.setCurrentValue(Texts::managedProtocolText_);
        QCOMPARE(dropdown.curValue(), Texts::managedProtocolText_);
    }

    void emptyDropdownStaysPut() {
        StyledDropdown dropdown(styles().preferedProtocolDropdown_, stage_.get());
        // With no values, stepping either way picks nothing, the value stays empty and drawing
        // still produces an image.
        dropdown.next();
        dropdown.previous();
        QCOMPARE(dropdown.curValue(), std::wstring());
        QVERIFY(!rendered(&dropdown).isNull());
    }

    void progressButtonCountsPressesOnlyWhenEnabledWithTitle() {
        StyledButtonWithProgress button(styles().configureButton_, stage_.get());
        button.setSelector("onConfigureBtnClicked");
        const QPointF middle(59, 20);
        press(&button, middle);  // starts disabled
        button.setControlEnabled(true);
        press(&button, middle);
        // With the title hidden, the look used for the busy state, presses are blocked again. Only
        // the press made between the two changes is recorded.
        button.setHiddenTitle(true);
        press(&button, middle);
        QCOMPARE(recorder_->actions, QStringList{"onConfigureBtnClicked"});
        // click() still records an action while the title is hidden, giving a second entry.
        button.click();
        QCOMPARE(recorder_->actions.size(), 2);
    }

    void progressButtonHoversOnlyWhenEnabledWithTitle() {
        StyledButtonWithProgress button(styles().configureButton_, stage_.get());
        // A move over a disabled button does not hover it.
        moveTo(&button, {59, 20});
        QVERIFY(!button.isHovered());
        button.setControlEnabled(true);
        button.setHiddenTitle(true);
        // Enabled but with its title hidden, a move still does not hover it.
        moveTo(&button, {59, 21});
        QVERIFY(!button.isHovered());
        button.setHiddenTitle(false);
        moveTo(&button, {59, 20});
        QVERIFY(button.isHovered());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    void progressButtonFill_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("hiddenTitle");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("enabled") << true << false << color({95, 216, 0}, 0.85f);
        // With the title hidden, the green is drawn fully opaque instead of at 0.85.
        QTest::newRow("title hidden: full opacity") << true << true << color({95, 216, 0}, 1.0f);
        // A disabled button draws a faint white at alpha 0.15.
        QTest::newRow("disabled") << false << false << QColor::fromRgbF(1, 1, 1, 0.15f);
    }

    void progressButtonFill() {
        QFETCH(bool, enabled);
        QFETCH(bool, hiddenTitle);
        QFETCH(QColor, fill);
        StyledButtonWithProgress button(styles().configureButton_, stage_.get());
        button.setControlEnabled(enabled);
        button.setHiddenTitle(hiddenTitle);
        const QColor drawn = rendered(&button).pixelColor(10, 20);
        // The alpha may differ by up to 2 because fractional opacity is rounded to 8 bits.
        QVERIFY2(qAbs(drawn.alpha() - fill.alpha()) <= 2, qPrintable(drawn.name(QColor::HexArgb)));
        // Colour is compared only for near-opaque fills, since at low alpha the channels recovered
        // from a blended pixel lose precision.
        if (fill.alpha() > 200) QCOMPARE(drawn.rgb(), fill.rgb());
    }

    void roundedButtonHoversByMovementOnly() {
        StyledRoundedButton button(styles().okButton_, stage_.get());
        button.setSelector("onSettingsExited");
        // Entering alone does not set hover; only a mouse move inside the shape does.
        enter(&button, {40, 20});
        QVERIFY(!button.isHovered());
        moveTo(&button, {40, 20});
        QVERIFY(button.isHovered());
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        moveTo(&button, {1, 1});  // outside the rounded corner
        QVERIFY(!button.isHovered());
        QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
        moveTo(&button, {40, 20});
        // Leaving clears hover even after a move inside.
        leave(&button);
        QVERIFY(!button.isHovered());
        // A press after leaving still records the selector; no hover is needed first.
        press(&button, {40, 20});
        QCOMPARE(recorder_->actions, QStringList{"onSettingsExited"});
    }

    void flatButtonsHoverAndPressOnlyWhenEnabled() {
        StyledImageButton close(styles().closeButton_, stage_.get());
        close.setClickCallback("close");
        StyledTextButton cancel(styles().cancelButton_, stage_.get());
        cancel.setSelector("onMobileConfigInstallationCancel");
        // Both kinds of flat button go through one sequence through their common StyledFlatButton
        // base.
        for (StyledFlatButton* button :
             {static_cast<StyledFlatButton*>(&close), static_cast<StyledFlatButton*>(&cancel)}) {
            button->setControlEnabled(false);
            enter(button);
            QVERIFY(!button->isHovered());
            // A press while disabled is dropped, so each button records its action once, from the
            // enabled press at the end of the loop.
            press(button, {5, 5});
            button->setControlEnabled(true);
            enter(button);
            QVERIFY(button->isHovered());
            leave(button);
            QVERIFY(!button->isHovered());
            // Leaving also resets the cursor to an arrow.
            QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
            press(button, {5, 5});
        }
        QCOMPARE(recorder_->actions, (QStringList{"close", "onMobileConfigInstallationCancel"}));
    }

    void flatButtonHitTestIncludesTheEdges() {
        StyledImageButton close(styles().closeButton_, stage_.get());
        // Points on the far edges, x 350 and y 40, count as inside, while half a point beyond
        // either side does not. The hit test therefore includes all four edges of the 310 to 350
        // by 0 to 40 frame.
        QVERIFY(close.pointInside({310, 0}));
        QVERIFY(close.pointInside({350, 40}));
        QVERIFY(!close.pointInside({309.5, 20}));
        QVERIFY(!close.pointInside({330, 40.5}));
    }

    void statusLabelShowsKnownValuesOnly() {
        StyledLabelWithState label(styles().statusLabel_, stage_.get());
        label.setValues({"Not Configured", "Configured", "Modified"});
        // Before any setValue, the label shows the first listed value.
        QCOMPARE(label.value(), std::string("Not Configured"));
        label.setValue("Configured");
        QCOMPARE(label.value(), std::string("Configured"));
        // A value outside the list is ignored and the shown value stays.
        label.setValue("Nobody knows");
        QCOMPARE(label.value(), std::string("Configured"));
    }

    void statusLabelDrawsAnUnknownValueInTheDefaultStyle() {
        StyledLabelWithState label(styles().statusLabel_, stage_.get());
        const QRect valueArea(label.width() / 2, 0, label.width() / 2, label.height());
        const auto green = [](const QColor& c) { return c.green() > 150 && c.red() < 150; };
        const auto black = [](const QColor& c) { return c.lightness() < 40; };

        label.setValues({"Configured", "Not listed"});
        const QImage known = rendered(&label);
        // The first value, Configured, is drawn green with no near-black pixel. Once Not listed is
        // shown, it is drawn near-black with no green.
        QVERIFY(anyPixel(known, valueArea, green));
        QVERIFY(!anyPixel(known, valueArea, black));

        label.setValue("Not listed");
        const QImage unknown = rendered(&label);
        QVERIFY(anyPixel(unknown, valueArea, black));
        QVERIFY(!anyPixel(unknown, valueArea, green));
        QCOMPARE(styles().statusLabel_.valueStyles.count(L"Not listed"), 1U);
    }

    void barLabelHalvesItsOpacityWhenDisabled() {
        StyledBarLabel bar(styles().statusBarConfigured_, QStringLiteral("Configured"),
                           stage_.get());
        QCOMPARE(bar.geometry(), QRect(0, 391, 355, 30));
        const int enabledAlpha = rendered(&bar).pixelColor(5, 15).alpha();
        bar.setControlEnabled(false);
        const int disabledAlpha = rendered(&bar).pixelColor(5, 15).alpha();
        // Worked: 0.15 × 255 = 38.25 rounds to 38 when enabled, and 0.075 × 255 = 19.125 rounds to
        // 19 when disabled, each allowed to differ by one.
        QVERIFY(qAbs(enabledAlpha - qRound(0.15 * 255)) <= 1);
        QVERIFY(qAbs(disabledAlpha - qRound(0.075 * 255)) <= 1);
        QVERIFY(!bar.pointInside({0.5, 405}));  // the band starts a point in from the left
        QVERIFY(bar.pointInside({1.5, 405}));
    }

    void multilineBlockIsCentredWithTheFirstLineOnTop() {
        QList<qreal> tops;
        // The tops fit three lines of 17 in a height of 63: the lines take 51, which leaves 12,
        // and half of that, 6, goes above the first line. Each next line starts 17 lower, at 23
        // and then 40.
        for (int i = 0; i < 3; ++i) tops.append(StyledMultilineTextField::lineTop(i, 3, 17, 63));
        QCOMPARE(tops, (QList<qreal>{6, 23, 40}));
    }
};

}  // namespace teralune::ostrelle::test

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// private slot in order.
QTEST_MAIN(teralune::ostrelle::test::ControlsTest)
#include "controls_test.moc"
