/*
 * Enter and Return click the focused WholeBoxOption; every other key keeps the radio button's
 * handling.
 */
#include "gui/common/whole_box_buttons.h"

#include <QKeyEvent>

void WholeBoxOption::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        event->accept();
        return;
    }
    QRadioButton::keyPressEvent(event);
}
