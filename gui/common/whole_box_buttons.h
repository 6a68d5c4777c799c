#pragma once

#include <QCheckBox>
#include <QRadioButton>

// An option button or a check box that answers a click anywhere in its box.
// Qt's own answer only a click on the dot or box and the caption, so that a
// click to the right of a short word did nothing, though the whole box is the
// player's target (and the focus ring shows the whole box).
template <class Button>
class WholeBox : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using WholeBoxCheckBox = WholeBox<QCheckBox>;

// An option button of a group whose choice acts at once (a level, an answer,
// a grade). Enter and Return choose the focused option as Space does; the
// arrow keys only move the focus within the group (Qt's own rule while no
// option of the group is selected, as is always the case on these screens).
class WholeBoxOption : public WholeBox<QRadioButton> {
public:
    using WholeBox::WholeBox;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
