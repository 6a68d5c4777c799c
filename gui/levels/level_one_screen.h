#pragma once

#include "gui/levels/level_screen.h"

class AnswerOptions;
class FocusBox;
class QLabel;
class QTextEdit;

// Level One: the five-choice vocabulary quiz. Each question shows a word line
// and its prompt with five choices; a click on one is judged, the right choice
// gets the check mark (a wrong pick also the red X), and the word's whole
// definition shows until Continue.
class LevelOneScreen : public LevelScreen {
    Q_OBJECT
public:
    explicit LevelOneScreen(Program& program);

    // The controls, for tests (each also has its object name).
    QLabel* word_label() const { return word_label_; }
    QLabel* question_label() const { return question_label_; }
    AnswerOptions* options() const { return options_; }
    QTextEdit* definition_box() const { return definition_box_; }
    FocusBox* focus_box() const { return focus_box_; }

    // The click on option i (0..4).
    void option_clicked(int i);

protected:
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;

private:
    QLabel* word_label_ = nullptr;
    QLabel* question_label_ = nullptr;
    AnswerOptions* options_ = nullptr;
    QTextEdit* definition_box_ = nullptr;
    FocusBox* focus_box_ = nullptr;  // holds the focus while a question waits
};
