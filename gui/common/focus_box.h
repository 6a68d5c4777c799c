#pragma once

#include <QLineEdit>

// A tiny read-only box that a screen gives its first focus, so that no option
// of a group is selected before the player picks one; Tab moves on from it as
// from any control. It shows neither a frame, a caret nor a ground of its own.
class FocusBox : public QLineEdit {
    Q_OBJECT
public:
    FocusBox(QWidget* parent, const QRect& place);
};
