#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
struct Program;

// The goodbye screen: bids the player goodbye by his first name. Its Exit
// button, or closing it, ends the program at once (ScreenSwitcher::end_program).
// ScreenSwitcher::show_goodbye opens it; there is never more than one.
class GoodbyeScreen : public QWidget {
    Q_OBJECT
public:
    explicit GoodbyeScreen(Program& program, QWidget* parent = nullptr);

    QLabel* goodbye_label() const { return goodbye_label_; }
    QLabel* enjoy_label() const { return enjoy_label_; }
    QPushButton* exit_button() const { return exit_button_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void end_program();

    Program& program_;
    QLabel* goodbye_label_ = nullptr;
    QLabel* enjoy_label_ = nullptr;
    QPushButton* exit_button_ = nullptr;
};
