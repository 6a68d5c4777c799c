/*
 * Lays out the Level One multiple-choice screen: a word, its prompt, and an AnswerOptions group
 * whose places are given in twips. show_item fills the options from the entry's choices and parks
 * the focus so that no option starts selected. option_clicked judges a pick against the entry's
 * right_choice, shows the definition and updates the current word's marking box. hide_feedback
 * clears the definition and the marks before the next word.
 */
#include "gui/levels/level_one_screen.h"

#include "gui/common/focus_box.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/levels/answer_options.h"
#include "gui/words/marking_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

using namespace screen_look;

namespace {

AnswerOptions::Layout option_layout()
{
    AnswerOptions::Layout layout;
    layout.font = comic_sans(9.75, true);
    // Option i sits 480 twips below option i−1; for example, option 2 has its top at 1440 + 960 =
    // 2400 twips.
    for (int i = 0; i < AnswerOptions::count; ++i)
        layout.option_places[static_cast<size_t>(i)] = twips_rect(960, 1440 + 480 * i, 6000, 345);
    layout.check_mark_place = twips_rect(510, 3000, 480, 480);
    layout.cross_place = twips_rect(630, 3600, 375, 450);
    // The marks keep their left edges (34 and 42 pixels), left of the options at 64.
    layout.check_mark_on_right_pick = {34 - 64, -9};
    layout.check_mark_beside_right_option = {34 - 64, -8};
    layout.cross_on_wrong_pick = {42 - 64, -8};
    return layout;
}

}  // namespace

LevelOneScreen::LevelOneScreen(Program& program)
    : LevelScreen(program, levels::level_one, QStringLiteral("  Vocabulary Multiple Choice Quizzes"))
{
    setObjectName(QStringLiteral("level_one_screen"));
    QWidget* screen = area();

    word_label_ = make_label(screen, QStringLiteral("word_label"), QString(), comic_sans(12), yellow);
    word_label_->setGeometry(twips_rect(600, 480, 4215, 375));
    question_label_ = make_label(screen, QStringLiteral("question_label"), QString(), comic_sans(12), white);
    question_label_->setGeometry(twips_rect(600, 960, 8535, 375));

    options_ = new AnswerOptions(screen, option_layout());
    connect(options_, &AnswerOptions::picked, this, &LevelOneScreen::option_clicked);

    definition_box_ = new QTextEdit(screen);
    definition_box_->setObjectName(QStringLiteral("definition_box"));
    definition_box_->setReadOnly(true);
    definition_box_->setFrameStyle(QFrame::NoFrame);
    definition_box_->setFont(comic_sans(9.75));
    definition_box_->setGeometry(twips_rect(5280, 600, 3735, 3615));
    colour_text_box(definition_box_, white);
    definition_box_->hide();

    continue_button()->setFont(arial(9.75));
    continue_button()->setGeometry(twips_rect(960, 3900, 975, 375));
    colour_button(continue_button(), white);

    score_label()->setGeometry(twips_rect(2040, 3900, 1455, 375));
    game_over_label()->setGeometry(twips_rect(480, 1560, 8655, 1095));

    // The focus box takes the focus when a question shows, so no answer option holds it before the
    // player picks one.
    focus_box_ = new FocusBox(screen, twips_rect(555, 4080, 90, 375));

    // The question shows once the load has a game to show.
    hide_item();
    load();
}

void LevelOneScreen::show_item()
{
    const WordEntry& word = entry(current_word());
    word_label_->setText(word.word_line);
    question_label_->setText(word.prompt);
    std::array<QString, AnswerOptions::count> choices;
    // Entry choices are numbered from 1: choices[1] fills option 0 and so on, and choices[0] is
    // never shown.
    for (size_t i = 0; i < choices.size(); ++i)
        choices[i] = word.choices[i + 1];
    options_->set_choices(choices);
    word_label_->show();
    question_label_->show();
    options_->set_visible(true);
    // No choice is selected until the player picks one: the focus waits in focus_box.
    focus_box_->setFocus();
}

void LevelOneScreen::option_clicked(int i)
{
    // A pick outside a question, or one with an option index out of range, is ignored.
    if (!cycle() || !cycle()->waits_for_answer() || i < 0 || i >= AnswerOptions::count)
        return;
    const int word = current_word();
    const WordEntry& answered = entry(word);
    const int right_choice = answered.right_choice;

    definition_box_->setPlainText(answered.definition);
    definition_box_->show();
    // The definition box is raised so it is drawn above any control it overlaps.
    definition_box_->raise();
    // The marking box index is question_number() − 1, and the box is ticked when the word's mark
    // is 1.
    if (marking_panel() && cycle()->on_word_list())
        marking_panel()->set_box_value(cycle()->question_number() - 1,
                                     program().state.word_marks[static_cast<size_t>(word)] == 1);

    // Option i stands for choice i + 1; for example, a pick of option 0 is right when right_choice
    // is 1.
    take_answer(right_choice == i + 1);
    // An entry without a right choice cannot show one.
    options_->show_answer(i, right_choice >= 1 && right_choice <= 5 ? right_choice - 1 : -1);
}

void LevelOneScreen::hide_feedback()
{
    definition_box_->hide();
    // Clears the definition and the options' marks; the question itself stays until the next
    // show_item.
    options_->hide_marks();
}

void LevelOneScreen::hide_item()
{
    word_label_->hide();
    question_label_->hide();
    options_->set_visible(false);
}
