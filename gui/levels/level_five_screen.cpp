/*
 * Builds the Level Five screen and switches its controls between the two steps of a round. In the
 * memorising step the round's words are listed; in the question step the player types a word for a
 * blanked definition. The memorising_ flag decides which step show_item draws: on_next_round sets
 * it at the start of each round, and start_round clears it. submit_answer judges the typed text
 * through type_in_quiz, shows a tick or a cross, and hands the verdict to take_answer.
 * hide_feedback then removes the marks and unlocks the box before the next item. The marking
 * panel's boxes are filled one round at a time, over the same item range the memorising list uses.
 */
#include "gui/levels/level_five_screen.h"

#include "core/game/type_in_quiz.h"
#include "gui/common/program.h"
#include "gui/common/screen_look.h"
#include "gui/levels/answer_options.h"
#include "gui/words/marking_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace screen_look;

LevelFiveScreen::LevelFiveScreen(Program& program)
    : LevelScreen(program, levels::level_five, QStringLiteral("  Level Five - Type In The Answer Quiz"), 9480, 5085)
{
    setObjectName(QStringLiteral("level_five_screen"));
    QWidget* screen = area();

    instructions_label_ = make_label(screen, QStringLiteral("instructions_label"), memorising_instructions,
                                    comic_sans(12), yellow);
    instructions_label_->setGeometry(40, 37, 385, 148);
    instructions_label_->setWordWrap(true);
    instructions_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    memorising_list_ = new QListWidget(screen);
    memorising_list_->setObjectName(QStringLiteral("memorising_list"));
    memorising_list_->setGeometry(464, 42, 129, 232);
    memorising_list_->setFont(comic_sans(12));
    memorising_list_->setAccessibleName(QStringLiteral("Words to memorise"));
    colour_text_box(memorising_list_, white);

    start_round_button_ = make_button(screen, QStringLiteral("start_round_button"), QStringLiteral("Continue"),
                                     ms_sans_serif(9.75));
    start_round_button_->setGeometry(40, 181, 65, 25);
    connect(start_round_button_, &QPushButton::clicked, this, &LevelFiveScreen::start_round);

    question_label_ = make_label(screen, QStringLiteral("question_label"), QString(), comic_sans(12), white);
    question_label_->setGeometry(40, 37, 553, 166);
    question_label_->setWordWrap(true);
    question_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    answer_instructions_label_ = make_label(screen, QStringLiteral("answer_instructions_label"), answer_instructions,
                                           comic_sans(12), yellow);
    answer_instructions_label_->setGeometry(40, 220, 441, 25);

    answer_box_ = new QLineEdit(screen);
    answer_box_->setObjectName(QStringLiteral("answer_box"));
    answer_box_->setGeometry(64, 253, 121, 27);
    answer_box_->setFont(comic_sans(9.75, true));
    answer_box_->setAccessibleName(QStringLiteral("Your answer"));
    colour_text_box(answer_box_, white);
    connect(answer_box_, &QLineEdit::returnPressed, this, &LevelFiveScreen::submit_answer);

    submit_button_ = make_button(screen, QStringLiteral("submit_button"), QStringLiteral("OK"), ms_sans_serif(9.75));
    submit_button_->setGeometry(192, 254, 45, 25);
    connect(submit_button_, &QPushButton::clicked, this, &LevelFiveScreen::submit_answer);

    correct_image_ = make_check_mark(screen, QRect(32, 245, 32, 32));
    incorrect_label_ = make_cross(screen, QRect(40, 248, 25, 30));

    correct_answer_label_ = make_label(screen, QStringLiteral("correct_answer_label"), QString(), comic_sans(12), yellow);
    correct_answer_label_->setGeometry(192, 253, 257, 25);

    score_label()->setGeometry(526, 253, 89, 25);
    continue_button()->setFont(ms_sans_serif(9.75));
    continue_button()->setGeometry(454, 254, 65, 25);
    game_over_label()->setGeometry(176, 128, 295, 73);

    // The question-step controls start hidden, so a loaded game opens on the memorising step's
    // list and Continue button.
    for (QWidget* hidden : std::initializer_list<QWidget*>{question_label_, answer_instructions_label_, answer_box_,
                                                           submit_button_, correct_answer_label_})
        hidden->hide();
    // After the load, a started game fills the marking boxes of its current round; without a game,
    // every item control is hidden.
    load();
    if (game_started())
        fill_round_marking_boxes();
    else
        hide_item();
}

int LevelFiveScreen::round_number() const
{
    // Without a cycle the screen counts as round 1, so the round ranges used by the list and the
    // marking boxes stay defined before a game exists.
    return cycle() ? cycle()->round_number() : 1;
}

QString LevelFiveScreen::item_caption(int question_number) const
{
    // The caption depends on memorising_, so it changes between the two steps of the same
    // question.
    if (memorising_)
        return type_in_quiz::memorising_caption(words().subject());
    return LevelScreen::item_caption(question_number);
}

// Each marking box is captioned with its entry's word line.
QString LevelFiveScreen::marking_caption(int word) const { return entry(word).word_line; }

void LevelFiveScreen::show_item()
{
    // The question text is set even on the memorising step, so the label is ready when start_round
    // shows it. The box is cleared and unlocked because submit_answer leaves it read-only.
    question_label_->setText(question_from_blanked_line(entry(current_word()).definition));
    answer_box_->clear();
    answer_box_->setReadOnly(false);
    if (memorising_)
        show_memorising_step();
    else
        show_question_step();
}

void LevelFiveScreen::show_memorising_step()
{
    QStringList round_words;
    const int round = round_number();
    // Each item index of the round, from first_in_round to last_in_round inclusive, maps through
    // words().item_word to an entry, whose word line joins the list.
    for (int k = levels::first_in_round(round); k <= levels::last_in_round(round); ++k)
        round_words << entry(words().item_word(k)).word_line;
    memorising_list_->clear();
    memorising_list_->addItems(type_in_quiz::memorising_list(round_words));

    for (QWidget* question_part : std::initializer_list<QWidget*>{question_label_, answer_instructions_label_,
                                                                  answer_box_, submit_button_})
        question_part->hide();
    instructions_label_->show();
    memorising_list_->show();
    start_round_button_->show();
    // The focus goes to Continue, so the keyboard can start the round without reaching the hidden
    // answer box.
    start_round_button_->setFocus();
}

void LevelFiveScreen::show_question_step()
{
    instructions_label_->hide();
    memorising_list_->hide();
    start_round_button_->hide();
    question_label_->show();
    answer_instructions_label_->show();
    answer_box_->show();
    submit_button_->show();
    // The focus goes to the box so typing lands there at once; Enter in it runs submit_answer
    // through returnPressed.
    answer_box_->setFocus();
}

void LevelFiveScreen::start_round()
{
    // Does nothing without a game or once the question step is on, so a repeated Continue cannot
    // redo the switch.
    if (!cycle() || !memorising_)
        return;
    memorising_ = false;
    // The title is recomputed after memorising_ is cleared, because item_caption reads that flag.
    setWindowTitle(item_caption(cycle()->question_number()));
    show_question_step();
}

void LevelFiveScreen::submit_answer()
{
    // Both OK and Enter in the box lead here. The waits_for_answer check turns away a second
    // submit for a question that has already been answered.
    if (!cycle() || memorising_ || !cycle()->waits_for_answer())
        return;
    submit_button_->hide();
    answer_instructions_label_->hide();
    // The typed word stays in view but can no longer be changed.
    answer_box_->setReadOnly(true);
    const QString& word = entry(current_word()).word_line;
    // The verdict compares the typed text with the entry's word line. On a wrong answer the
    // correct word is shown beside the cross.
    const bool right = type_in_quiz::is_right_answer(answer_box_->text(), word);
    if (right) {
        correct_image_->show();
    } else {
        correct_answer_label_->setText(type_in_quiz::correct_answer_text(word));
        correct_answer_label_->show();
        incorrect_label_->show();
    }
    // take_answer is called only after the feedback is on screen, and with the same verdict that
    // chose it.
    take_answer(right);
}

void LevelFiveScreen::hide_feedback()
{
    correct_image_->hide();
    incorrect_label_->hide();
    correct_answer_label_->hide();
    // The box is unlocked here as well as in show_item, so it never stays read-only after the
    // feedback is cleared.
    answer_box_->setReadOnly(false);
}

void LevelFiveScreen::hide_item()
{
    // Hides the controls of both steps; the tick, the cross and the correct-answer text are left
    // to hide_feedback.
    for (QWidget* control : std::initializer_list<QWidget*>{instructions_label_, memorising_list_, start_round_button_,
                                                            question_label_, answer_instructions_label_, answer_box_,
                                                            submit_button_})
        control->hide();
}

// The panel takes the board: Continue moves to its left, and the score (in
// the log already) would only peek out from under the word boxes.
void LevelFiveScreen::on_marking_panel_shown()
{
    continue_button()->move(MarkingPanel::continue_left, continue_button()->y());
    score_label()->hide();
}

// A new round opens with its words to memorise; on the marked words its order
// is drawn now, carrying on the generator's sequence.
void LevelFiveScreen::on_next_round()
{
    // The round's order is drawn only when the program has a random source; without one,
    // start_round is not called.
    if (program().random)
        game_words().start_round(round_number(), *program().random);
    // memorising_ is set before show_next_item, so that show_item draws the memorising step and
    // the caption reads as memorising.
    memorising_ = true;
    show_next_item();
    fill_round_marking_boxes();
}

// The marking panel takes a round's ten words as the round begins.
void LevelFiveScreen::fill_round_marking_boxes()
{
    const int round = round_number();
    // Walks the same first-to-last range as show_memorising_step, so the panel holds exactly the
    // words the list shows.
    for (int k = levels::first_in_round(round); k <= levels::last_in_round(round); ++k)
        fill_marking_box(k);
}
