#pragma once

#include "gui/levels/level_screen.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Level Five: the type-in quiz, in rounds of ten words. Each round opens with
// its words in a sorted list to memorise; Continue then asks them one at a
// time by their first definition line with the word blanked out, and the
// player types the word and presses OK or Enter. The score record goes with
// the Continue that shows "Game Over".
class LevelFiveScreen : public LevelScreen {
    Q_OBJECT
public:
    explicit LevelFiveScreen(Program& program);

    static inline const QString memorising_instructions = QStringLiteral(
        "Carefully examine the ten words in the list.  Memorize the words and how to spell them.  On the next "
        "screen you will be asked to type-in the correct word that best fills-in the blank(s).  Click the "
        "Continue button when you are ready to proceed to the next screen.");
    static inline const QString answer_instructions =
        QStringLiteral("Type-in the word that best fills-in the blank(s).");

    // The controls, for tests (each also has its object name).
    QLabel* instructions_label() const { return instructions_label_; }
    QListWidget* memorising_list() const { return memorising_list_; }
    QPushButton* start_round_button() const { return start_round_button_; }
    QLabel* question_label() const { return question_label_; }
    QLabel* answer_instructions_label() const { return answer_instructions_label_; }
    QLineEdit* answer_box() const { return answer_box_; }
    QPushButton* submit_button() const { return submit_button_; }
    QLabel* correct_image() const { return correct_image_; }
    QLabel* incorrect_label() const { return incorrect_label_; }
    QLabel* correct_answer_label() const { return correct_answer_label_; }

    // True while a round's words are shown to memorise.
    bool memorising() const { return memorising_; }
    int round_number() const;

    // The Continue of the memorising step: the round's first question shows.
    void start_round();
    // OK, or Enter in the box while it is not locked: judges the typed word.
    void submit_answer();

protected:
    QString item_caption(int question_number) const override;
    QString marking_caption(int word) const override;
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;
    void on_marking_panel_shown() override;
    void on_next_round() override;

private:
    void show_memorising_step();
    void show_question_step();
    void fill_round_marking_boxes();

    // The memorising step.
    QLabel* instructions_label_ = nullptr;
    QListWidget* memorising_list_ = nullptr;
    QPushButton* start_round_button_ = nullptr;
    // The question step.
    QLabel* question_label_ = nullptr;
    QLabel* answer_instructions_label_ = nullptr;
    QLineEdit* answer_box_ = nullptr;
    QPushButton* submit_button_ = nullptr;
    // The feedback on an answer.
    QLabel* correct_image_ = nullptr;
    QLabel* incorrect_label_ = nullptr;
    QLabel* correct_answer_label_ = nullptr;
    bool memorising_ = true;
};
