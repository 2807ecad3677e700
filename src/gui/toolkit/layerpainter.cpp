/*
 * Each paint goes through a transparent offscreen image the size of the widget. The constructor
 * makes the image, and the destructor ends the painter and draws the image onto the widget, so the
 * object must live inside the widget's paint event.
 */
#include "gui/toolkit/layerpainter.h"

#include <QWidget>

namespace teralune::ostrelle {

namespace {

QImage transparentLayer(const QWidget* control) {
    const qreal ratio = control->devicePixelRatioF();
    // Scaled by the device pixel ratio, so drawing stays sharp on dense screens while the painter
    // works in logical coordinates.
    QImage layer(control->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    return layer;
}

}  // namespace

LayerPainter::LayerPainter(QWidget* control)
    : control_(control), layer_(transparentLayer(control)), painter_(&layer_) {
    painter_.setRenderHint(QPainter::Antialiasing);
}

LayerPainter::~LayerPainter() {
    // The painter must end before the image can be drawn onto the widget.
    painter_.end();
    QPainter(control_).drawImage(QPointF(0, 0), layer_);
}

}  // namespace teralune::ostrelle
