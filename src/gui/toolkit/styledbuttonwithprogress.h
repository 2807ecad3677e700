#pragma once

#include "gui/toolkit/styledfilledbutton.h"

namespace teralune::ostrelle {

// The Configure and Restore buttons: drawn in the colours of the style's enabled state, greyed
// when disabled, and without a title while the screen shows its spinner over them. Starts
// disabled; presses count only while enabled with the title shown.
class StyledButtonWithProgress : public StyledFilledButton {
public:
    explicit StyledButtonWithProgress(const ButtonWithStatesStyle& style,
                                      QWidget* parent = nullptr);

    void setHiddenTitle(bool hidden);
    bool isTitleHidden() const { return hiddenTitle_; }
    // Sends the action whatever the button's state.
    void click();

protected:
    bool mayHover() const override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const ButtonWithStatesStyle* states_;
    bool hiddenTitle_ = false;
};

}  // namespace teralune::ostrelle
