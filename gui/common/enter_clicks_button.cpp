#include "gui/common/enter_clicks_button.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

void EnterClicksButton::install(QWidget* window)
{
    window->installEventFilter(new EnterClicksButton(window));
}

// A key press reaches the window only when no control below it took it: the
// focused button (autoDefault off) lets Enter and Return pass up to here.
bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(static_cast<QWidget*>(watched)->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return true;
}
