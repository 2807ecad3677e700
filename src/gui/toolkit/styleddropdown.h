#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QString>
#include <string>
#include <vector>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// The preferred-protocol chooser: a name on the left, the current value on the right and an
// up/down picture whose upper half steps back and lower half steps on, both wrapping around.
// A press elsewhere moves the window; a disabled chooser ignores presses.
class StyledDropdown : public StyledControl {
public:
    explicit StyledDropdown(const DropdownStyle& style, QWidget* parent = nullptr);

    void setNameTitle(const QString& title);
    const QString& nameTitle() const { return nameTitle_; }
    // Replaces the values and selects the first.
    void setValues(const std::vector<std::wstring>& values);
    // The selected value; empty while there are no values.
    std::wstring curValue() const;
    // Selects the value equal to `value`; an unknown one changes nothing.
    void setCurrentValue(const std::wstring& value);
    void next();
    void previous();
    // Whether the chooser draws itself (kept apart from the widget's own visibility).
    void setContentVisible(bool visible) { visible_ = visible; }
    bool isContentVisible() const { return visible_; }
    // The up/down picture's rectangle, in the control's own coordinates.
    const QRectF& buttonRect() const { return btnRect_; }
    // Whether a point of the parent lies in the chooser's outline.
    bool pointInside(QPointF pointInParent) const { return pathContains(path_, pointInParent); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void select(int index);

    const DropdownStyle* style_;
    QPainterPath path_;
    QPixmap btnImage_;
    QRectF btnRect_;
    QString nameTitle_;
    std::vector<std::wstring> values_;
    int curInd_ = 0;
    bool visible_ = true;
};

}  // namespace teralune::ostrelle
