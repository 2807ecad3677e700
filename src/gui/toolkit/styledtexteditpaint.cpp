// The text entry field's drawing: background, key and bar, text or hint, caret, selection.

#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/layerpainter.h"
#include "gui/toolkit/namedimages.h"
#include "gui/toolkit/painting.h"
#include "gui/toolkit/styledtextedit.h"
#include "gui/toolkit/styles.h"

namespace teralune::ostrelle {

namespace {

// The selection band's place, in fixed points from the field's bottom.
constexpr qreal SELECTION_Y = 10;
constexpr qreal SELECTION_HEIGHT = 20;

}  // namespace

// Painted back to front: outline fill, key and bar, text or hint, caret, and finally the
// translucent selection band over the text.
void StyledTextEdit::paintEvent(QPaintEvent* /*event*/) {
    LayerPainter layer(this);
    QPainter& painter = layer.painter();
    // Both entry styles use 0.1 when enabled and 0.02 when disabled.
    const float background = isControlEnabled() ? style_->opacity : style_->disabledOpacity;
    painter.fillPath(path_, color(style_->color, background));
    if (withBar_) drawKeyAndBar(painter);
    drawTextOrHint(painter);
    if (isEditing_) drawCaret(painter);
    drawSelection(painter);
}

void StyledTextEdit::drawKeyAndBar(QPainter& painter) const {
    const Style& key = Styles::styles().keyImage_;
    // The key picture and separator bar share the key style's colour and opacity.
    const float opacity = isControlEnabled() ? key.opacity : key.disabledOpacity;
    drawPicture(painter, namedImage(QStringLiteral("key")), keyImageRect_, opacity);
    painter.fillRect(textBorder_, color(key.color, opacity));
}

void StyledTextEdit::drawTextOrHint(QPainter& painter) const {
    const TextStyle& text = style_->textStyle;
    const QFont font = verdana(text.size);
    // Visible text takes precedence over the hint. The hint shows only when nothing is visible and
    // the field is not being edited, drawn at the text's disabled opacity.
    if (!text_.visibleText.empty()) {
        const float opacity = isControlEnabled() ? 1.0f : text.disabledOpacity;
        drawTextAtX(painter, font, color(text.color, opacity),
                    QString::fromStdString(text_.visibleText), textOrigin_, height());
    } else if (!isEditing_) {
        drawTextAtX(painter, font, color(text.color, text.disabledOpacity), hint_, textOrigin_,
                    height());
    }
}

void StyledTextEdit::drawCaret(QPainter& painter) {
    // No caret while dragging or while disabled, and the counter is not advanced then.
    if (mousePressed_ || !isControlEnabled()) return;
    // Every drawing turns the blink over; the caret shows on odd turns.
    if (caretCounter_++ % 2 == 0) return;
    // Caret x is the text origin plus the width of the visible text up to the caret.
    const auto x = static_cast<int>(textOrigin_ + prefixWidth(text_.visibleCaretPos));
    // Centred vertically: height 40 and caret 24 give y 8.
    const auto y = static_cast<int>((height() - careteHeight_) * 0.5);
    painter.fillRect(fromBottomUp(QRectF(x, y, 1.0, careteHeight_), height()),
                     color(style_->textStyle.color, 1.0f));
}

void StyledTextEdit::drawSelection(QPainter& painter) const {
    const auto [anchor, end] = text_.visibleSelection;
    // An empty selection draws nothing; anchor and end may come in either order, so min and max
    // pick the band's edges.
    if (anchor == end) return;
    const qreal from = prefixWidth(std::min(anchor, end));
    const qreal to = prefixWidth(std::max(anchor, end));
    // The band's x range comes from the two prefix widths. Its y and height stay unscaled at 10
    // and 20.
    const QRectF band(textOrigin_ + from, SELECTION_Y, to - from, SELECTION_HEIGHT);
    painter.fillRect(fromBottomUp(band, height()),
                     color(style_->textStyle.color, style_->textStyle.disabledOpacity));
}

qreal StyledTextEdit::prefixWidth(int length) const {
    // Width of the part of the visible text that substr gives for this length, measured with the
    // model's Verdana metrics.
    return text_.measure(utils::TextWithVisibleArea::substr(text_.visibleText, length));
}

}  // namespace teralune::ostrelle
