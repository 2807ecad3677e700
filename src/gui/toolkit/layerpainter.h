#pragma once

#include <QImage>
#include <QPainter>

class QWidget;

namespace teralune::ostrelle {

// Paints a control into a transparent layer of its own and puts the layer on the window when
// done, as the Mac does for layer-backed views. Blend modes (the overlay of the controls'
// pictures) then mix only with what the control itself drew, not with the window behind it.
class LayerPainter {
public:
    explicit LayerPainter(QWidget* control);
    ~LayerPainter();
    LayerPainter(const LayerPainter&) = delete;
    LayerPainter& operator=(const LayerPainter&) = delete;

    QPainter& painter() { return painter_; }

private:
    QWidget* control_;
    QImage layer_;
    QPainter painter_;
};

}  // namespace teralune::ostrelle
