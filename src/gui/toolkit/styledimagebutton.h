#pragma once

#include <QPixmap>

#include "gui/toolkit/styledflatbutton.h"

namespace teralune::ostrelle {

// A picture-only button (settings, help, close, minimise): the picture at its own size, centred,
// at the style's opacity until hovered.
class StyledImageButton : public StyledFlatButton {
public:
    explicit StyledImageButton(const Style& style, QWidget* parent = nullptr);

    void setImage(const QPixmap& image);
    const QPixmap& image() const { return image_; }
    void setClickCallback(const Action& action) { action_ = action; }
    const Action& clickCallback() const { return action_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap image_;
};

}  // namespace teralune::ostrelle
