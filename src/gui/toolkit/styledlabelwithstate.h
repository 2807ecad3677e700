#pragma once

#include <QPainterPath>
#include <QString>
#include <string>
#include <vector>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// The settings screen's Status row: a name on the left and one of several values on the right,
// each value in its own text style (an unknown value in the default style). A press on it moves
// the window.
class StyledLabelWithState : public StyledControl {
public:
    explicit StyledLabelWithState(const LabelWithStatesStyle& style, QWidget* parent = nullptr);

    void setNameTitle(const QString& title);
    const QString& nameTitle() const { return nameTitle_; }
    // Replaces the values and shows the first.
    void setValues(const std::vector<std::string>& values);
    // Shows the value equal to `value`; an unknown one changes nothing.
    void setValue(const std::string& value);
    // The value shown; empty while there are no values.
    std::string value() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawValue(QPainter& painter, const std::string& value) const;

    const LabelWithStatesStyle* style_;
    QPainterPath path_;
    QString nameTitle_;
    std::vector<std::string> values_;
    int curValueInd_ = 0;
};

}  // namespace teralune::ostrelle
