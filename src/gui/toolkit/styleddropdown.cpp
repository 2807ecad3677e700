/*
 * A chooser that steps through wide-string values and wraps around at both ends. The picture's
 * rectangle is worked out once, in the constructor, from the style and the frame size. Painting
 * uses it as it is, while a press passes it through fromBottomUp again before comparing it with
 * the pointer. Every change of selection goes through select, which stores the index and redraws.
 * setValues resets the index to 0, so curValue never reads past the list.
 */
#include "gui/toolkit/styleddropdown.h"

#include <QMouseEvent>
#include <algorithm>

#include "core/utils.h"
#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/layerpainter.h"
#include "gui/toolkit/namedimages.h"
#include "gui/toolkit/painting.h"
#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

namespace {

// Centred vertically, its centre half the value indent in from the right edge.
QRectF pictureRect(const DropdownStyle& style, QSizeF frame) {
    const auto side = static_cast<float>(style.buttonStyle.width);
    // With a 300×40 frame, a side of 16 and a value indent of 40: x = 300 − 16 − 12 = 272 and y =
    // 12, so the centre lies at 280, which is 20 in from the right edge.
    const QRectF bottomUp(
        frame.width() - side - (static_cast<float>(style.valueIndent) - side) * 0.5,
        (frame.height() - side) * 0.5, side, side);
    return fromBottomUp(bottomUp, frame.height());
}

}  // namespace

StyledDropdown::StyledDropdown(const DropdownStyle& style, QWidget* parent)
    : StyledControl(style, true, parent),
      style_(&style),
      btnImage_(namedImage(QStringLiteral("dropdownicon"))),
      btnRect_(pictureRect(style, size())) {
    const auto radius = static_cast<qreal>(style.radius);
    path_.addRoundedRect(QRectF(rect()), radius, radius);
}

void StyledDropdown::setNameTitle(const QString& title) {
    nameTitle_ = title;
    update();
}

void StyledDropdown::setValues(const std::vector<std::wstring>& values) {
    curInd_ = 0;
    // Skips the copy when the argument is the control's own vector.
    if (&values != &values_) values_ = values;
    update();
}

std::wstring StyledDropdown::curValue() const {
    // Relies on curInd_ lying inside values_: setValues resets it to 0, and select only gets
    // indices taken from values_.
    return values_.empty() ? std::wstring() : values_[static_cast<std::size_t>(curInd_)];
}

void StyledDropdown::setCurrentValue(const std::wstring& value) {
    const auto found = std::find(values_.begin(), values_.end(), value);
    if (found != values_.end()) select(static_cast<int>(found - values_.begin()));
}

void StyledDropdown::next() {
    if (values_.empty()) return;
    // With three values, index 2 steps on to 0.
    select(curInd_ + 1 >= static_cast<int>(values_.size()) ? 0 : curInd_ + 1);
}

void StyledDropdown::previous() {
    if (values_.empty()) return;
    // With three values, index 0 steps back to 2.
    select(curInd_ <= 0 ? static_cast<int>(values_.size()) - 1 : curInd_ - 1);
}

void StyledDropdown::select(int index) {
    curInd_ = index;
    update();
}

void StyledDropdown::paintEvent(QPaintEvent* /*event*/) {
    // A chooser whose content is hidden paints nothing at all, not even its background.
    if (!visible_) return;
    const bool enabled = isControlEnabled();
    const auto opacityOf = [enabled](float normal, float disabled) {
        return enabled ? normal : disabled;
    };
    const TextStyle& name = style_->textStyle;
    const TextStyle& value = style_->valueTextStyle;
    const QFont font = verdana(name.size);
    LayerPainter layer(this);
    QPainter& painter = layer.painter();
    painter.fillPath(path_,
                     color(style_->color, opacityOf(style_->opacity, style_->disabledOpacity)));
    drawTextAtX(painter, font, color(name.color, opacityOf(name.opacity, name.disabledOpacity)),
                nameTitle_, style_->nameIndent, height());
    const QString current = QString::fromStdString(utils::wstrToStr(curValue()));
    drawTextAtX(painter, font, color(value.color, opacityOf(value.opacity, value.disabledOpacity)),
                current, width() - style_->valueIndent - textSize(font, current).width(), height());
    const Style& button = style_->buttonStyle;
    drawPicture(painter, btnImage_, btnRect_, opacityOf(button.opacity, button.disabledOpacity));
}

void StyledDropdown::mousePressEvent(QMouseEvent* event) {
    if (!isControlEnabled()) return;
    // Whole points, y upwards from the bottom edge: the upper half of the picture steps back.
    const int px = static_cast<int>(event->position().x());
    const int py = static_cast<int>(height() - event->position().y());
    // btnRect_ goes through fromBottomUp again with the same height, so it is compared in the same
    // terms as py.
    const QRectF button = fromBottomUp(btnRect_, height());
    const bool onButton = button.x() <= px && px <= button.x() + button.width() &&
                          button.y() <= py && py <= button.y() + button.height();
    if (!onButton) {
        startWindowDrag(this);
    } else if (py >= button.y() + 0.5 * button.width()) {
        previous();
    } else {
        next();
    }
}

}  // namespace teralune::ostrelle
