#include "gui/common/enter_clicks_button.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

void EnterClicksButton::install(QWidget* window)
{
    window->installEventFilter(new EnterClicksButton(window));
}

// The screens make their buttons before they first show, so the buttons are
// taken on at each showing (a button already watched is not taken twice).
void EnterClicksButton::watch_buttons(QWidget* window)
{
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        button->removeEventFilter(this);
        button->installEventFilter(this);
    }
}

bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched == parent()) {
        watch_buttons(static_cast<QWidget*>(watched));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A button made to answer Enter itself (autoDefault) is left to do so.
    if (!button || button->autoDefault() || !enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (button->isEnabled() && button->isVisible())
        button->click();
    return true;
}
