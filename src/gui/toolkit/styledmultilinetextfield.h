#pragma once

#include <QStringList>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// Lines of text, each centred, the block centred vertically with the first line on top, in
// "Verdana" at the style's text size and colour (the disabled opacity when disabled). A press on
// it moves the window.
class StyledMultilineTextField : public StyledControl {
public:
    explicit StyledMultilineTextField(const Style& style, QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }

    // Top of line `index` of `count` lines of `lineHeight` in a view of `viewHeight`.
    static qreal lineTop(int index, int count, float lineHeight, qreal viewHeight);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Style* style_;
    QStringList lines_;
};

}  // namespace teralune::ostrelle
