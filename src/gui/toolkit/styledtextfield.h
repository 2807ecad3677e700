#pragma once

#include <QString>

#include "gui/toolkit/styledcontrol.h"

namespace teralune::ostrelle {

// A title drawn centred in "Verdana" at its style's text size and colour, dimmed to the text's
// disabled opacity when disabled. Not editable; a press on it moves the window.
class StyledTextField : public StyledControl {
public:
    explicit StyledTextField(const Style& style, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    const QString& title() const { return title_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const Style* style_;
    QString title_;
};

}  // namespace teralune::ostrelle
