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
// box focus_box, so no level is chosen before the player acts. Tab brings the
// focus to the options and the arrow keys move it among them, choosing
// nothing; Space or Enter on an option, or a click anywhere in its box, opens
// that level.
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

    // The controls, for tests (each also has its object name).
    QLabel* welcome_label() const { return welcome_label_; }
    QLabel* pick_one_label() const { return pick_one_label_; }
    QLabel* help_note_label() const { return help_note_label_; }
    FocusBox* focus_box() const { return focus_box_; }
    QRadioButton* level_option(int i) const { return level_options_.at(static_cast<size_t>(i)); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls(QWidget* body);
    void load();
    void choose_level(int level);

    Program& program_;
    QLabel* welcome_label_ = nullptr;
    QLabel* pick_one_label_ = nullptr;
    QLabel* help_note_label_ = nullptr;
    FocusBox* focus_box_ = nullptr;
    std::array<QRadioButton*, option_count> level_options_{};
    QButtonGroup* options_ = nullptr;
    bool level_chosen_ = false;
};
