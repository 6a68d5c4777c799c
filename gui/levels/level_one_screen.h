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

    static inline const QString title = QStringLiteral("  Level One  Quiz - Multiple-Choice - ");

    QLabel* word_label = nullptr;
    QLabel* question_label = nullptr;
    AnswerOptions* options = nullptr;
    QTextEdit* definition_box = nullptr;
    FocusBox* focus_box = nullptr;  // holds the focus while a question waits

    // The click on option i (0..4).
    void option_clicked(int i);

protected:
    QString caption_title() const override { return title; }
    void show_item() override;
    void hide_feedback() override;
    void hide_item() override;
};
