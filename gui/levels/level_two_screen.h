#pragma once

#include "core/game/definition_choices.h"
#include "gui/levels/level_screen.h"

class AnswerOptions;
class FocusBox;
class QLabel;

// Level Two: the multiple-choice quiz with the definition first. Each question
// shows the first definition line of a word with the word blanked out and five
// words as choices: the quizzed word and the four entries after it in the word
// bank, in a new arrangement for every question. A word list is asked in one
// random order, and its marking panel lists the words in that order.
class LevelTwoScreen : public LevelScreen {
    Q_OBJECT
public:
    explicit LevelTwoScreen(Program& program);

    // The controls, for tests (each also has its object name).
    QLabel* question_label() const { return question_label_; }
    AnswerOptions* options() const { return options_; }
    FocusBox* focus_box() const { return focus_box_; }

    // The question on screen: its text, the captions of the options and the
    // option that holds the quizzed word.
    const definition_choices::Question& question() const { return question_; }

    // The click on option j (0..4).
    void option_clicked(int j);

protected:
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;
    void on_marking_panel_shown() override;

private:
    QLabel* question_label_ = nullptr;
    AnswerOptions* options_ = nullptr;
    FocusBox* focus_box_ = nullptr;  // holds the focus while a question waits
    definition_choices::Question question_;
};
