/*
 * Shows a picture centred in the frame, scaled down to fit but never scaled up, and starts a
 * window drag on any press.
 */
#include "gui/toolkit/styledimageview.h"

#include <QPainter>

#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

StyledImageView::StyledImageView(const Style& style, QWidget* parent)
    : StyledControl(style, true, parent) {}

void StyledImageView::setImage(const QPixmap& image) {
    image_ = image;
    update();
}

void StyledImageView::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull()) return;
    QSizeF size = image_.deviceIndependentSize();
    if (size.width() > width() || size.height() > height())
        size.scale(this->size(), Qt::KeepAspectRatio);
    const QPointF origin((width() - size.width()) * 0.5, (height() - size.height()) * 0.5);
    QPainter painter(this);
    // Smooth transformation is needed because a picture that does not fit is drawn at a smaller
    // size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(origin, size), image_, QRectF(image_.rect()));
}

void StyledImageView::mousePressEvent(QMouseEvent* /*event*/) {
    startWindowDrag(this);
}

}  // namespace teralune::ostrelle
