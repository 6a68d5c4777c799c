#pragma once

#include <QObject>

class QWidget;

// Outside a QDialog a focused QPushButton answers only Space: Enter and Return
// pass it by, because its autoDefault is off there. Installed on a window, this
// filter makes Enter and Return click whichever of the window's push buttons
// has the focus, so a player who tabs to a button and presses Enter gets what
// he expects. Only the buttons are watched: Enter in a text box or a list stays
// that control's own, and never also reaches a button that took the focus
// while the control handled it. screen_look installs it on every screen.
class EnterClicksButton : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    void watch_buttons(QWidget* window);
};
