/*
 * Paints a picture at its device-independent size, centred in the frame and overlay-blended at the
 * flat button's current opacity. A null picture paints nothing.
 */
#include "gui/toolkit/styledimagebutton.h"

#include "gui/toolkit/layerpainter.h"
#include "gui/toolkit/painting.h"

namespace teralune::ostrelle {

StyledImageButton::StyledImageButton(const Style& style, QWidget* parent)
    : StyledFlatButton(style, style.opacity, parent) {}

void StyledImageButton::setImage(const QPixmap& image) {
    image_ = image;
    update();
}

void StyledImageButton::paintEvent(QPaintEvent* /*event*/) {
    if (image_.isNull()) return;
    const QSizeF size = image_.deviceIndependentSize();
    // Whole points, as the picture is placed on the pixel grid.
    const QPointF origin(static_cast<int>((width() - size.width()) * 0.5),
                         static_cast<int>((height() - size.height()) * 0.5));
    LayerPainter layer(this);
    QPainter& painter = layer.painter();
    drawPicture(painter, image_, QRectF(origin, size), opacity());
}

}  // namespace teralune::ostrelle
