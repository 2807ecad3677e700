/*
 * Measures and draws single lines of text and overlay-blended pictures for the custom controls.
 * Text is placed by the top-left corner of its box: textSize gives the box, drawText turns the
 * corner into a baseline, and the centring helpers work the corner out from a view size.
 */
#include "gui/toolkit/painting.h"

#include <QFontMetricsF>

namespace teralune::ostrelle {

QSizeF textSize(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

void drawText(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
              QPointF topLeft) {
    painter.setFont(font);
    painter.setPen(color);
    // QPainter places text by its baseline, so the ascent is added to move down from the top of
    // the box to it.
    painter.drawText(topLeft + QPointF(0, QFontMetricsF(font).ascent()), text);
}

void drawTextAtX(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
                 qreal x, qreal viewHeight) {
    const qreal height = textSize(font, text).height();
    drawText(painter, font, color, text, {x, 0.5 * viewHeight - 0.5 * height});
}

void drawCentredText(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
                     QSizeF viewSize) {
    const QSizeF size = textSize(font, text);
    drawText(painter, font, color, text,
             {0.5 * viewSize.width() - 0.5 * size.width(),
              0.5 * viewSize.height() - 0.5 * size.height()});
}

void drawPicture(QPainter& painter, const QPixmap& picture, const QRectF& target, qreal fraction) {
    // Saving and restoring keeps the overlay mode and the opacity from carrying over to whatever
    // the caller draws next.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Overlay);
    painter.setOpacity(fraction);
    painter.drawPixmap(target, picture, QRectF(picture.rect()));
    painter.restore();
}

}  // namespace teralune::ostrelle
