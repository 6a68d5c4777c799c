#pragma once

#include "gui/common/focus_box.h"

#include <QMainWindow>

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;
struct Program;

// The welcome screen: greets the player and offers Study Words and the five
// levels as six option buttons; its menu bar holds Help (six topics, About)
// and Exit. Like every main screen it is a QMainWindow with the controls in
// its central widget, below the bar.
//
// No option is selected when it opens and the first focus rests on the tiny
// box focus_box, so no level is chosen before the player acts. Clicking an option,
// or moving the choice onto one with the arrow keys, opens that level.
// Closing it with its close box (rather than by choosing a level) opens the
// goodbye screen.
class WelcomeScreen : public QMainWindow {
    Q_OBJECT
public:
    explicit WelcomeScreen(Program& program, QWidget* parent = nullptr);

    static constexpr int option_count = 6;
    // The option captions, top to bottom; option i opens level i.
    static QString option_caption(int option);
    static QString orientation_note();

    QLabel* welcome_label = nullptr;
    QLabel* pick_one_label = nullptr;
    std::array<QRadioButton*, option_count> level_options{};
    QLabel* help_note_label = nullptr;
    FocusBox* focus_box = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_controls(QWidget* body);
    void load();
    void choose_level(int level);
    void move_choice(int from, int step);

    Program& program_;
    QButtonGroup* options_ = nullptr;
    bool level_chosen_ = false;
};
