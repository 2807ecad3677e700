#pragma once

#include <QPainterPath>
#include <QString>

#include "gui/toolkit/actiontarget.h"
#include "gui/toolkit/hover.h"
#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// Base of the buttons filled with a rounded shape and a bold title. Hover follows the pointer's
// movement over the shape (entering the frame alone does not hover); leaving the frame ends it.
class StyledFilledButton : public StyledControl {
public:
    void setTitle(const QString& title);
    const QString& title() const { return title_; }
    void setSelector(const Action& action) { action_ = action; }
    bool isHovered() const { return hover_.isOn(); }
    // Whether a point of the parent lies in the shape.
    bool pointInside(QPointF pointInParent) const { return pathContains(path_, pointInParent); }

protected:
    static constexpr float HOVERED_OPACITY = 1.0f;
    static constexpr float NOT_HOVERED_OPACITY = 0.85f;

    StyledFilledButton(const Style& style, const QRectF& shape, bool enabled, QWidget* parent);

    // Whether the pointer may start a hover now.
    virtual bool mayHover() const { return true; }
    void paintButton(const QColor& fill, const QColor& ink, bool withTitle);

    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    const Style* style_;
    Action action_;
    Hover hover_;

private:
    QPainterPath path_;
    QString title_;
};

}  // namespace teralune::ostrelle
