#pragma once

#include "core/game/flip_card_grades.h"
#include "gui/levels/level_screen.h"

#include <array>

class QButtonGroup;
class QLabel;
class QRadioButton;
class QTextEdit;

// Level Three: flip cards. Each card shows a word line; the player defines the
// word in his head, shows the answer (the word's definition) and grades his own
// answer from 0 to 5. The grades make the score; the screen judges nothing and
// plays no sound. Every game opens with the level's instructions.
class LevelThreeScreen : public LevelScreen {
    Q_OBJECT
public:
    explicit LevelThreeScreen(Program& program);

    static QString instructions();
    // "0 - Not even close" .. "5 - You nailed it".
    static QString grade_caption(int grade);

    // The controls, for tests (each also has its object name).
    QTextEdit* instructions_box() const { return instructions_box_; }
    QPushButton* close_instructions_button() const { return close_instructions_button_; }
    QLabel* word_label() const { return word_label_; }
    QPushButton* show_answer_button() const { return show_answer_button_; }
    QLabel* score_yourself_label() const { return score_yourself_label_; }
    QRadioButton* grade_option(int grade) const { return grade_options_.at(static_cast<size_t>(grade)); }
    QTextEdit* definition_box() const { return definition_box_; }

    // The clicks of the instructions' Continue, Show Answer and grade g.
    void close_instructions();
    void show_answer();
    void grade_clicked(int grade);

protected:
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;

private:
    void show_grades(bool visible);

    QTextEdit* instructions_box_ = nullptr;
    QPushButton* close_instructions_button_ = nullptr;
    QLabel* word_label_ = nullptr;
    QPushButton* show_answer_button_ = nullptr;
    QLabel* score_yourself_label_ = nullptr;
    std::array<QRadioButton*, flip_card_grades::count> grade_options_{};
    QTextEdit* definition_box_ = nullptr;
    QButtonGroup* grades_ = nullptr;
};
