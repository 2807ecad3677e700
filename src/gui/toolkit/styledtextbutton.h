#pragma once

#include <QString>

#include "gui/toolkit/styledflatbutton.h"

namespace teralune::ostrelle {

// A title-only button (the install screen's Cancel): "Verdana" in the text colour, at the text
// opacity until hovered.
class StyledTextButton : public StyledFlatButton {
public:
    explicit StyledTextButton(const Style& style, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    const QString& title() const { return title_; }
    void setSelector(const Action& action) { action_ = action; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};

}  // namespace teralune::ostrelle
