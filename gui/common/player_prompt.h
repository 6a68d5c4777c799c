/*
 * Sends every modal question through PlayerPrompt, whose ask returns the standard button the
 * player chose. tell is ask with Ok as the only button. MessageBoxPrompt builds a QMessageBox on
 * the stack for each call and runs it modally. Another PlayerPrompt subclass can stand in for it
 * and answer without a box.
 */
#pragma once

#include <QMessageBox>

// Every modal question and notice goes through this, so that tests answer
// message boxes directly instead of clicking them.
class PlayerPrompt {
public:
    virtual ~PlayerPrompt() = default;
    virtual QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                            QMessageBox::StandardButton default_button = QMessageBox::NoButton) = 0;

    void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
    {
        // Ok is both the only button and the default, so Enter closes the notice.
        ask(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
    }
};

// The real thing: a modal QMessageBox.
class MessageBoxPrompt : public PlayerPrompt {
public:
    QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        // With NoButton the default choice is left to QMessageBox itself.
        if (default_button != QMessageBox::NoButton)
            box.setDefaultButton(default_button);
        // exec blocks until the box closes and returns the pressed standard button as an int,
        // which is cast back here.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }
};
