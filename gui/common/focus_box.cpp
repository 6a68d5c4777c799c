/*
 * Builds the resting box: read-only, frameless and unreachable by Tab or click, with a transparent
 * base so the board shows through it.
 */
#include "gui/common/focus_box.h"

FocusBox::FocusBox(QWidget* parent, const QRect& place) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("focus_box"));
    setFrame(false);
    setGeometry(place);
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
}
