#pragma once

#include <QPainterPath>
#include <QRegularExpression>
#include <QString>
#include <QTimer>
#include <optional>

#include "gui/toolkit/actiontarget.h"
#include "gui/toolkit/hover.h"
#include "gui/toolkit/styledcontrol.h"
#include "gui/toolkit/textwithvisiblearea.h"

namespace teralune::ostrelle {

// The single-line entry field of the Resolver ID (with the key picture and a separator bar) and
// of the client name (plain). Takes letters, digits and "-" only, typed (a space types "-") or
// pasted with Control+V; Control+A selects all; Return goes on to the parent. Tells the controller
// when it is pressed, when its text becomes non-empty and when it becomes empty.
class StyledTextEdit : public StyledControl {
public:
    StyledTextEdit(const Style& style, bool withBar, QWidget* parent = nullptr);

    // With the check, a text the field would not take changes nothing, and one it takes is set
    // and sends the entered action (also when empty). Without it, sets any text quietly.
    void setText(const QString& text, bool regexCheck);
    QString text() const;
    void setHint(const QString& hint);
    const QString& hint() const { return hint_; }
    void setEditing(bool editing);
    bool isEditing() const { return isEditing_; }
    void setEntered(const Action& action) { entered_ = action; }
    void setCleaned(const Action& action) { cleaned_ = action; }
    void setClickSelector(const Action& action) { clicked_ = action; }
    bool isHovered() const { return hover_.isOn(); }
    // Whether a point of the parent lies in the field's rounded outline.
    bool pointInside(QPointF pointInParent) const { return pathContains(path_, pointInParent); }
    const utils::TextWithVisibleArea& model() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static constexpr float CARET_HEIGHT_FACTOR = 0.6f;
    static constexpr int BLINK_MS = 500;

    void setUpModel();
    void press(const QMouseEvent& event, int clickCount);
    float modelX(const QMouseEvent& event) const;
    bool accepts(const QString& input) const;
    // Runs a key's own action; false when the key is not the field's (Return).
    bool editByKey(QKeyEvent& event);
    void insert(const QString& input);
    void reportTextChange(bool wasEmpty);

    void drawKeyAndBar(QPainter& painter) const;
    void drawTextOrHint(QPainter& painter) const;
    void drawCaret(QPainter& painter);
    void drawSelection(QPainter& painter) const;
    qreal prefixWidth(int length) const;

    const Style* style_;
    bool withBar_;
    QRectF keyImageRect_;
    QPainterPath path_;
    QRectF textBorder_;
    int textOrigin_ = 0;
    int careteHeight_ = 0;
    QTimer caretTimer_;
    int caretCounter_ = 0;
    Hover hover_;
    bool isEditing_ = false;
    bool mousePressed_ = false;
    QRegularExpression checkRegex_;
    utils::TextWithVisibleArea text_;
    Action entered_;
    Action cleaned_;
    Action clicked_;
    QString hint_;
};

}  // namespace teralune::ostrelle
