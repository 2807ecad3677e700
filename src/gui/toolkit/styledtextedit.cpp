/*
 * Builds the single-line entry field and handles its mouse input. Geometry, text start and caret
 * height are fixed in the constructor. Presses, drags and releases then drive selection and caret
 * in the TextWithVisibleArea model. setUpModel sets the model's width limit and measure function
 * once, from the width the widget has while the constructor runs. Mouse x positions become model x
 * by subtracting textOrigin_. A release starts the blink timer, whose ticks only request repaints;
 * the drawing code turns the blink.
 */
#include "gui/toolkit/styledtextedit.h"

#include <QFontMetricsF>
#include <QMouseEvent>

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/stylerect.h"
#include "gui/toolkit/styles.h"

namespace teralune::ostrelle {

StyledTextEdit::StyledTextEdit(const Style& style, bool withBar, QWidget* parent)
    : StyledControl(style, true, parent),
      style_(&style),
      withBar_(withBar),
      careteHeight_(static_cast<int>(static_cast<float>(style.height) * CARET_HEIGHT_FACTOR)),
      hover_(this, false),
      checkRegex_(QRegularExpression::anchoredPattern(QStringLiteral("[A-Z0-9a-z\\-]*"))) {
    const Styles& styles = Styles::styles();
    const auto radius = static_cast<qreal>(style.radius);
    // This outline is used both for filling the background and for hover and hit tests.
    path_.addRoundedRect(QRectF(rect()), radius, radius);
    if (withBar_) {
        // The key picture's frame is shifted by minus the widget's position, taking it from the
        // parent's coordinates into the field's.
        keyImageRect_ = QRectF(styleFrame(styles.keyImage_)).translated(-QPointF(pos()));
        // Bar offset inside the field is the bar style's x minus the field's window x. At scale 1
        // that is 89 - 54 = 35, so text starts at 35 + 10 = 45.
        const auto barX = static_cast<int>(static_cast<double>(styles.textEditBar_.x) -
                                           extractRectFromStyle(style).x);
        textOrigin_ = static_cast<int>(styles.scale_ * 10 + static_cast<float>(barX));
        // A bar one point wide running from 1 to height - 1, converted by fromBottomUp against the
        // widget height.
        textBorder_ = fromBottomUp(QRectF(barX, 1, 1, height() - 2.0), height());
    } else {
        // Without the bar, text starts 10 scaled points past the corner radius: 30 at scale 1 with
        // radius 20.
        textOrigin_ = static_cast<int>(styles.scale_ * 10 + static_cast<float>(style.radius));
    }
    setUpModel();
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // Ticks only schedule repaints; drawCaret advances the blink counter.
    QObject::connect(&caretTimer_, &QTimer::timeout, this, [this] { update(); });
}

void StyledTextEdit::setUpModel() {
    // Room for visible text is the width minus text origin minus radius. For a 242-wide field with
    // origin 45 and radius 20, that is 177.
    text_.maxWidth = static_cast<float>(width()) - static_cast<float>(style_->radius) -
                     static_cast<float>(textOrigin_);
    // Measures in the same Verdana size used for drawing. The metrics are captured by value, so
    // the lambda carries its own copy.
    text_.measure = [metrics =
                         QFontMetricsF(verdana(style_->textStyle.size))](const std::string& s) {
        return static_cast<float>(metrics.horizontalAdvance(QString::fromStdString(s)));
    };
}

void StyledTextEdit::setText(const QString& text, bool regexCheck) {
    // Without the check, the model changes but no repaint or action follows.
    if (!regexCheck) {
        text_.setText(text.toStdString());
        return;
    }
    if (!accepts(text)) return;
    text_.setText(text.toStdString());
    update();
    sendAction(entered_);
}

QString StyledTextEdit::text() const {
    return QString::fromStdString(text_.text);
}

void StyledTextEdit::setHint(const QString& hint) {
    hint_ = hint;
    update();
}

void StyledTextEdit::setEditing(bool editing) {
    isEditing_ = editing;
    update();
}

bool StyledTextEdit::accepts(const QString& input) const {
    return checkRegex_.match(input).hasMatch();
}

float StyledTextEdit::modelX(const QMouseEvent& event) const {
    return static_cast<float>(event.position().x()) - static_cast<float>(textOrigin_);
}

void StyledTextEdit::mousePressEvent(QMouseEvent* event) {
    press(*event, 1);
}

void StyledTextEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    press(*event, 2);
}

void StyledTextEdit::press(const QMouseEvent& event, int clickCount) {
    // The click action goes out before any selection change, for single and double clicks alike.
    sendAction(clicked_);
    mousePressed_ = true;
    // Any old selection is dropped first. A double click then selects everything, while a single
    // press anchors a new selection at the press x.
    text_.resetSelection();
    if (clickCount == 2) {
        text_.selectAll();
        update();
    } else {
        text_.startSelection(modelX(event));
    }
}

void StyledTextEdit::mouseMoveEvent(QMouseEvent* event) {
    // With no button held, movement only feeds the hover tracker: whether the point is in the
    // outline, plus an I-beam cursor when enabled or an arrow when disabled.
    if (event->buttons() == Qt::NoButton) {
        const Qt::CursorShape cursor = isControlEnabled() ? Qt::IBeamCursor : Qt::ArrowCursor;
        hover_.follow(path_.contains(event->position()), true, cursor);
    } else if (mousePressed_) {
        text_.processSelection(modelX(*event));
        update();
    }
}

void StyledTextEdit::mouseReleaseEvent(QMouseEvent* event) {
    // Release closes the selection and moves the caret to the same x. Restarting the blink at
    // counter 1 makes the next repaint show the caret.
    mousePressed_ = false;
    text_.finishSelection(modelX(*event));
    text_.moveCaretByClick(modelX(*event));
    caretCounter_ = 1;
    caretTimer_.start(BLINK_MS);
    setCursor(Qt::IBeamCursor);
    // Editing mode hides the hint and allows the caret to draw; setEditing repaints.
    setEditing(true);
}

void StyledTextEdit::leaveEvent(QEvent* /*event*/) {
    hover_.leave();
}

}  // namespace teralune::ostrelle
