#pragma once

#include <QLineEdit>

// A tiny read-only box where a screen rests the focus while nothing is chosen,
// so that no option of a group is selected before the player picks one. Only
// the screen puts the focus there: neither Tab nor a click reaches it, so a
// player never tabs onto a control he cannot see. Tab moves on from it as from
// any control. It shows neither a frame, a caret nor a ground of its own, nor
// the focus ring.
class FocusBox : public QLineEdit {
    Q_OBJECT
public:
    FocusBox(QWidget* parent, const QRect& place);
};
