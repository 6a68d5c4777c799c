#pragma once

#include "gui/common/text_printer.h"
#include "gui/levels/level_screen.h"

class QLabel;
class QPushButton;

// Study Words: the words of the subject one at a time, each with its word line
// and whole definition, at the player's own pace. Nothing is asked, scored,
// recorded or played. While the first word shows the whole list can be printed.
// After the last word comes "Study Session Over", on a word list the marking
// panel, and then the welcome screen.
class StudyWordsScreen : public LevelScreen {
    Q_OBJECT
public:
    explicit StudyWordsScreen(Program& program);

    // The controls, for tests (each also has its object name).
    QLabel* word_number_label() const { return word_number_label_; }
    QLabel* word_label() const { return word_label_; }
    QLabel* definition_label() const { return definition_label_; }
    QPushButton* print_button() const { return print_button_; }

    // Prints every word of the screen with its definition (the Print button).
    void print_word_list();
    // The printing piece, for tests to give the PDF file name without a dialog.
    TextPrinter& printer() { return printer_; }

protected:
    QString item_caption(int question_number) const override;
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;

private:
    QLabel* word_number_label_ = nullptr;
    QLabel* word_label_ = nullptr;
    QLabel* definition_label_ = nullptr;
    QPushButton* print_button_ = nullptr;
    TextPrinter printer_;
};
