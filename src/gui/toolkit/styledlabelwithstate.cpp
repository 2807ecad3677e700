/*
 * Shows a name and one value from a list of strings, and looks up the value's text style per value
 * in the style's table. The value shown is an index into the list. setValues resets it to 0, and
 * setValue only moves it to an index that was found in the list, so value() never reads past the
 * list.
 */
#include "gui/toolkit/styledlabelwithstate.h"

#include <QPainter>
#include <algorithm>

#include "core/utils.h"
#include "gui/toolkit/conversions.h"
#include "gui/toolkit/fonts.h"
#include "gui/toolkit/painting.h"
#include "gui/toolkit/windowdrag.h"

namespace teralune::ostrelle {

StyledLabelWithState::StyledLabelWithState(const LabelWithStatesStyle& style, QWidget* parent)
    : StyledControl(style, true, parent), style_(&style) {
    const auto radius = static_cast<qreal>(style.radius);
    path_.addRoundedRect(QRectF(rect()), radius, radius);
}

void StyledLabelWithState::setNameTitle(const QString& title) {
    nameTitle_ = title;
    update();
}

void StyledLabelWithState::setValues(const std::vector<std::string>& values) {
    values_ = values;
    curValueInd_ = 0;
    update();
}

void StyledLabelWithState::setValue(const std::string& value) {
    const auto found = std::find(values_.begin(), values_.end(), value);
    const auto index = static_cast<int>(found - values_.begin());
    // An unknown value, or the one already shown, returns early and skips the redraw.
    if (found == values_.end() || index == curValueInd_) return;
    curValueInd_ = index;
    update();
}

std::string StyledLabelWithState::value() const {
    return values_.empty() ? std::string() : values_[static_cast<std::size_t>(curValueInd_)];
}

void StyledLabelWithState::paintEvent(QPaintEvent* /*event*/) {
    const TextStyle& name = style_->textStyle;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path_, color(style_->color, style_->opacity));
    drawTextAtX(painter, verdana(name.size), color(name.color, name.opacity), nameTitle_,
                style_->nameIndent, height());
    // With no values, only the background and the name are drawn.
    if (!values_.empty()) drawValue(painter, value());
}

void StyledLabelWithState::drawValue(QPainter& painter, const std::string& value) const {
    // Looks the value up by its wide form; a value not in the table gets a default entry added and
    // is drawn in that style.
    const TextStyle& look = style_->valueStyle(utils::strToWstr(value));
    const QFont font = verdana(look.size);
    const QString text = QString::fromStdString(value);
    // The value is right-aligned at the value indent from the right edge and drawn in its own
    // size, which can differ from the name's size.
    const qreal x = width() - style_->valueIndent - textSize(font, text).width();
    drawTextAtX(painter, font, color(look.color, look.opacity), text, x, height());
}

void StyledLabelWithState::mousePressEvent(QMouseEvent* /*event*/) {
    startWindowDrag(this);
}

}  // namespace teralune::ostrelle
