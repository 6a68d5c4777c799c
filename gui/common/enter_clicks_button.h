#pragma once

#include <QObject>

class QWidget;

// Outside a QDialog a focused QPushButton answers only Space: Enter and Return
// pass it by, because its autoDefault is off there. Installed on a window, this
// makes every push button of the window answer Enter and Return itself
// (autoDefault), so a player who tabs to a button and presses Enter gets what
// he expects, while Enter in a text box or a list stays that control's own.
// The screens make their buttons before they first show, so the buttons are
// taken on at each showing. screen_look installs it on every screen.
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
