/*
 * Each time the watched window shows, sets autoDefault on every push button it holds, so a focused
 * button answers Enter. The filter never swallows an event.
 */
#include "gui/common/enter_clicks_button.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

void EnterClicksButton::install(QWidget* window)
{
    window->installEventFilter(new EnterClicksButton(window));
}

bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == parent()) {
        for (QPushButton* button : static_cast<QWidget*>(watched)->findChildren<QPushButton*>())
            button->setAutoDefault(true);
    }
    return false;
}
