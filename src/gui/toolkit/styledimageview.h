#pragma once

#include <QPixmap>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// A picture in its style's frame, centred and scaled down to fit when larger. A press on it moves
// the window.
class StyledImageView : public StyledControl {
public:
    explicit StyledImageView(const Style& style, QWidget* parent = nullptr);

    void setImage(const QPixmap& image);
    const QPixmap& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap image_;
};

}  // namespace teralune::ostrelle
