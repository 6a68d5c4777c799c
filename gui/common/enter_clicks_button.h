#pragma once

#include <QObject>

class QWidget;

// Outside a QDialog a focused QPushButton answers only Space: Enter and Return
// pass it by, because its autoDefault is off there. Installed on a window, this
// filter catches the Enter or Return that the focused control left unhandled
// and clicks the focused push button, so a player who tabs to a button and
// presses Enter gets what he expects. Controls that handle Enter themselves
// (a name box, a list) keep it. screen_look installs it on every screen.
class EnterClicksButton : public QObject {
    Q_OBJECT
public:
    // Lives as long as the window.
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
