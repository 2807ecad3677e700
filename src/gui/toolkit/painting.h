#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSizeF>
#include <QString>

namespace teralune::ostrelle {

// One line of text as the controls lay it out: width is the advance, height the line height.
QSizeF textSize(const QFont& font, const QString& text);

// Draws one line with the top-left corner of its box at a point.
void drawText(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
              QPointF topLeft);

// Draws one line at x, centred vertically in a view of a height.
void drawTextAtX(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
                 qreal x, qreal viewHeight);

// Draws one line centred both ways in a view.
void drawCentredText(QPainter& painter, const QFont& font, const QColor& color, const QString& text,
                     QSizeF viewSize);

// Draws a picture into a rectangle blended in overlay mode at a fraction of its opacity, the way
// the controls put their pictures over their backgrounds.
void drawPicture(QPainter& painter, const QPixmap& picture, const QRectF& target, qreal fraction);

}  // namespace teralune::ostrelle
