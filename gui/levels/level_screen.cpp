/*
 * The shared base of every level screen. The constructor builds the menu frame, wires its hooks
 * into this screen and makes the shared controls hidden. load() then draws the words, reads the
 * word bank and the marks, may switch to a fallback subject, creates the GameCycle and shows item
 * 1. An answer runs through take_answer and finish_answer into the cycle. Each Continue asks the
 * cycle for its next step: next item, next round, "Game Over" with its record, the end of the
 * game, or saving the panel's marks. Leaving always goes through the ScreenSwitcher, to the scores
 * screen or the welcome screen.
 */
#include "gui/levels/level_screen.h"

#include "core/players/player_files.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "core/support/random_source.h"
#include "gui/common/screen_look.h"
#include "core/sound/sound_cues.h"
#include "core/frame/menu_rules.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "core/words/marking.h"
#include "gui/words/marking_panel.h"
#include "gui/words/unmark_commands.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace screen_look;

// rules_ is a reference bound to the level table's entry for this level, so every rule the screen
// consults comes from that table.
LevelScreen::LevelScreen(Program& program, int level, const QString& design_caption, int width_twips,
                         int height_twips)
    : program_(program), rules_(levels::rules(level))
{
    make_main_screen(this, design_caption, width_twips, height_twips);
    // Only the six level screens build this base, each with its own level number.
    frame_ = new ScreenFrame(this, menu_rules::level_screen(level).value(), program);
    // The frame's menus reach the running score and the unmark commands only through these
    // lambdas, which capture this.
    frame_->hooks.reset_running_score = [this] { score_.reset(); };
    frame_->hooks.unmark_this_word = [this] { unmark_this_word(); };
    frame_->hooks.unmark_all_words = [this] { unmark_all_words(); };

    area_ = new QWidget(this);
    area_->setObjectName(QStringLiteral("screen_area"));
    setCentralWidget(area_);

    // Continue stays hidden until finish_answer shows it.
    continue_button_ = make_button(area_, QStringLiteral("continue_button"), QStringLiteral("Continue"));
    continue_button_->hide();
    connect(continue_button_, &QPushButton::clicked, this, &LevelScreen::continue_clicked);

    game_over_label_ = make_label(area_, QStringLiteral("game_over_label"), rules_.game_over_text,
                                  comic_sans(36, true), white);
    game_over_label_->setAlignment(Qt::AlignCenter);
    game_over_label_->hide();

    // The score label exists only on levels that record a score; show_score checks it for null
    // before using it.
    if (rules_.records_score) {
        score_label_ = make_label(area_, QStringLiteral("score_label"), QString(), comic_sans(12), yellow);
        score_label_->hide();
    }
    if (rules_.has_marking_panel) {
        // The panel's instructions follow the level's rule: study gives the study text, and any
        // other value gives the quiz text.
        marking_panel_ = new MarkingPanel(area_, rules_.marking_instructions == MarkingInstructions::study
                                                     ? MarkingPanel::Instructions::study
                                                     : MarkingPanel::Instructions::quiz);
        connect(marking_panel_, &MarkingPanel::box_clicked, this, &LevelScreen::marking_box_clicked);
    }

    // This label shows only when start_no_game runs, and it is raised over the other controls.
    load_problem_label_ = make_label(area_, QStringLiteral("load_problem_label"), QString(), comic_sans(12), yellow);
    load_problem_label_->setGeometry(40, 40, 560, 220);
    load_problem_label_->setWordWrap(true);
    load_problem_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    load_problem_label_->hide();
}

LevelScreen::~LevelScreen() = default;

// The load, in the order every level screen keeps.
void LevelScreen::load()
{
    SharedState& state = program_.state;
    centre_on_screen(this);
    state.switching_screens = false;
    show_background(area_, sign_in_background);
    if (marking_panel_)
        marking_panel_->place();
    // The menu rules judge the marked words as the previous screen left them.
    frame_->set_menu_state();
    // The window is shown before any check below, so a note about a failed load appears on a
    // visible screen.
    words_ = GameWords::draw_at_load(rules_, state.current_subject, *program_.random);
    bank_ = read_word_bank(program_.working_dir, rules_.word_bank);
    show();

    // With no bank opened, cycle_ stays null, so game_started() reports false and no item is ever
    // shown.
    if (!bank_.opened) {
        start_no_game(bank_.report());
        return;
    }
    score_.reset();
    // A false result means start_no_game has already shown its note.
    if (!read_marks_at_load())
        return;
    words_.take_marked_words(state);
    // When the marked words leave no game, the player is told, the subject switches, the menus are
    // updated and the words are drawn again. If there are still no items, the load returns with
    // cycle_ null and without the no-game note.
    if (const auto fallback = game_rules::fallback_for_empty_game(rules_, words_, state.marked_count)) {
        tell(fallback->title, fallback->text);
        state.current_subject = static_cast<int16_t>(fallback->subject);
        frame_->set_menu_state();
        words_ = GameWords::draw_at_load(rules_, state.current_subject, *program_.random);
        if (game_rules::cycle_item_count(rules_, words_) < 1)
            return;
    }
    // Words the bank lacks would make empty questions that can't be answered right.
    if (const int missing = game_rules::words_missing_from(bank_, words_)) {
        start_no_game(game_rules::missing_words_note(missing, words_.question_count()) + QStringLiteral("  ")
                      + bank_.report());
        return;
    }
    // An incomplete bank that still holds every drawn word only gives a warning; the game goes on.
    if (!bank_.complete())
        tell(QStringLiteral("Word Bank"), bank_.report());

    // The cycle, the current word, box 1 and the caption must all be set before show_item, because
    // show_item reads current_word().
    cycle_ = std::make_unique<GameCycle>(rules_, words_.subject(), game_rules::cycle_item_count(rules_, words_));
    first_word_ = words_.first_word();
    current_word_ = first_word_;
    fill_marking_box(1);
    setWindowTitle(item_caption(1));
    show_item();
}

// Returns true when the rules skip reading marks for this subject or the read succeeds. A
// successful read with a message shows that message as information. Returns false only after
// start_no_game.
bool LevelScreen::read_marks_at_load()
{
    if (!rules_.reads_marks_at_load(program_.state.current_subject))
        return true;
    PlayerFiles files(program_.state, program_.working_dir);
    const MarksReadResult read = files.read_marks();
    if (!read.ok) {
        start_no_game(read.message);
        return false;
    }
    if (!read.message.isEmpty())
        tell(QStringLiteral("Marked Words"), read.message);
    return true;
}

void LevelScreen::start_no_game(const QString& why)
{
    // The reason is followed by the fixed advice, both in the label and in the warning box.
    const QString text = why + QStringLiteral("\n\nNo game can start on this screen. You can pick another "
                                              "level or subject from the menus, or choose Exit.");
    load_problem_label_->setText(text);
    load_problem_label_->show();
    load_problem_label_->raise();
    tell(QStringLiteral("Game Not Started"), text, QMessageBox::Warning);
}

QString LevelScreen::item_caption(int question_number) const
{
    // Once the cycle exists, its question count is used; before that, the count is worked out from
    // the rules and the words.
    return game_rules::game_caption(rules_.caption_title, words_.subject(), question_number,
                                    cycle_ ? cycle_->question_count() : game_rules::cycle_item_count(rules_, words_));
}

QString LevelScreen::marking_caption(int word) const { return bare_word(bank_.entry(word).word_line); }

void LevelScreen::fill_marking_box(int question_number)
{
    // The box is skipped when there is no panel, no cycle or no word list, and when the item's
    // word falls outside 1..word_count.
    if (!marking_panel_ || !cycle_ || !cycle_->on_word_list())
        return;
    const int word = words_.item_word(question_number);
    if (word < 1 || word > SharedState::word_count)
        return;
    // Items count from 1 and boxes from 0, so item 3 fills box 2. The box is ticked when
    // word_marks[word] is 1.
    marking_panel_->fill_box(question_number - 1, word, marking_caption(word),
                            program_.state.word_marks[static_cast<size_t>(word)] == 1);
}

void LevelScreen::show_next_item()
{
    // The cycle has already moved on in on_continue, so k is the number of the item now due.
    const int k = cycle_->question_number();
    current_word_ = game_rules::cycle_item_word(rules_, words_, k);
    fill_marking_box(k);
    setWindowTitle(item_caption(k));
    show_item();
}

void LevelScreen::play_answer_cue(bool right)
{
    SharedState& state = program_.state;
    // The cue is silent when sound is off or there is no cue player. A right answer plays a praise
    // sound chosen with the random source.
    if (!state.sound_on || !program_.cues)
        return;
    if (right)
        play_praise_sound(state, *program_.random, *program_.cues);
    else
        program_.cues->play_error_sound();
}

void LevelScreen::add_to_score(double step) { score_.add(step); }

void LevelScreen::show_score()
{
    if (!score_label_)
        return;
    score_label_->setText(score_.label_text());
    score_label_->show();
}

void LevelScreen::mark_missed()
{
    // As in fill_marking_box, the box of item k is k - 1.
    if (marking_panel_ && cycle_ && cycle_->on_word_list())
        marking_panel_->paint_missed(cycle_->question_number() - 1);
}

void LevelScreen::finish_answer(bool focus_continue)
{
    continue_button_->setText(QStringLiteral("Continue"));
    continue_button_->show();
    if (focus_continue)
        continue_button_->setFocus();
    // The cycle is told last. After this, waits_for_answer makes take_answer and the screens'
    // answer handlers ignore any further clicks.
    cycle_->answer();
}

void LevelScreen::take_answer(bool right)
{
    // A second click on the same item returns here without scoring again.
    if (!cycle_ || !cycle_->waits_for_answer())
        return;
    finish_answer();
    play_answer_cue(right);
    // Only a right answer adds a step, and its size depends on the subject and on the game's
    // question count.
    if (right)
        add_to_score(game_rules::right_answer_step(cycle_->subject(), cycle_->question_count()));
    show_score();
    if (!right)
        mark_missed();
}

void LevelScreen::continue_clicked()
{
    if (!cycle_)
        return;
    // The screen's feedback is cleared before the cycle decides the step, whichever step it turns
    // out to be.
    hide_feedback();
    const GameCycle::Step step = cycle_->on_continue();
    switch (step) {
    case GameCycle::Step::nothing:
        break;
    case GameCycle::Step::save_marks:
        save_marks_and_leave();
        break;
    // The item is hidden and "Game Over" shows, with Continue keeping the focus. The score is
    // recorded only if the cycle records on this step.
    case GameCycle::Step::show_game_over:
        hide_item();
        game_over_label_->show();
        continue_button_->setFocus();
        if (cycle_->records_on(step))
            record_game();
        break;
    case GameCycle::Step::next_item:
        // On levels that answer, Continue hides until the next answer shows it again. Other levels
        // keep it showing.
        if (rules_.answers)
            continue_button_->hide();
        show_next_item();
        break;
    case GameCycle::Step::next_round:
        if (rules_.answers)
            continue_button_->hide();
        on_next_round();
        break;
    case GameCycle::Step::end_game:
        end_game();
        break;
    }
}

// Ends the game by hiding "Game Over", recording if the cycle records on end_game and showing the
// marking panel. The screen leaves only when the cycle's phase is left; otherwise it stays on the
// panel.
void LevelScreen::end_game()
{
    game_over_label_->hide();
    if (cycle_->records_on(GameCycle::Step::end_game))
        record_game();
    if (marking_panel_) {
        marking_panel_->show();
        on_marking_panel_shown();
    }
    if (cycle_->phase() == GameCycle::Phase::left)
        leave();
}

// Appends the game's score record. When the score log cannot be written the
// player is told and may try again; going on without it loses nothing that was
// saved before.
bool LevelScreen::record_game()
{
    PlayerFiles files(program_.state, program_.working_dir);
    bool saved = false;
    // Loops until the record is written or the player declines. With no prompt available, only one
    // attempt is made.
    for (;;) {
        const FileResult result = files.append_score_record(score_to_record(), rules_.number);
        if (result.ok) {
            saved = true;
            break;
        }
        // The score offered in the message is the recorded score passed through round_score.
        const int score = round_score(score_to_record());
        QString text = result.message.isEmpty()
                           ? QStringLiteral("Your score could not be saved in the score file.")
                           : result.message;
        text += QStringLiteral("\n\nClick Retry to try again, or Cancel to go on without saving "
                               "this score of %1.  Scores saved before are not affected.")
                    .arg(score);
        if (!program_.prompt
            || program_.prompt->ask(this, QMessageBox::Warning, QStringLiteral("Score Not Saved"), text,
                                    QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel)
                   != QMessageBox::Retry)
            break;
    }
    // The flag is set from the outcome, and the running score is cleared whether or not the record
    // was written.
    program_.state.last_score_not_logged = !saved;
    score_.reset();
    return saved;
}

// The player's ticks reach his marks file before the screen leaves; a save
// that fails keeps the screen on the panel so that nothing is lost.
void LevelScreen::save_marks_and_leave()
{
    PlayerFiles files(program_.state, program_.working_dir);
    const FileResult saved = save_marking_panel(program_.state, files, marking_panel_->boxes());
    // On failure the cycle is not told and the screen does not leave, so the next Continue reaches
    // this save again.
    if (!saved.ok) {
        QString text = saved.message.isEmpty() ? QStringLiteral("Your marked words could not be saved.")
                                               : saved.message;
        text += QStringLiteral("\n\nYour ticks are still on the screen: click Continue to try again.");
        tell(QStringLiteral("Marks Not Saved"), text, QMessageBox::Warning);
        continue_button_->setFocus();
        return;
    }
    cycle_->marks_saved();
    leave();
}

void LevelScreen::leave()
{
    // With no switcher, the screen simply stays where it is.
    if (!program_.screens)
        return;
    // A game with a score ends on the scores screen; a study session goes back
    // to the welcome screen.
    program_.screens->switch_screen(this, rules_.records_score ? ScreenId::scores() : ScreenId::welcome());
}

void LevelScreen::marking_box_clicked(int)
{
    // A click on a box gives the focus back to a showing Continue, so the keyboard keeps driving
    // the game.
    if (continue_button_->isVisible())
        continue_button_->setFocus();
}

void LevelScreen::unmark_this_word()
{
    // This acts only while a game runs and an item word is set.
    if (cycle_ && current_word_ > 0)
        unmark_word_command(program_, this, current_word_);
}

// A new game on the same level and subject, from a score of 0; the game on
// screen records nothing and a showing panel is not saved.
void LevelScreen::unmark_all_words()
{
    // If the command returns false, nothing changes. Otherwise the switcher loads a fresh screen
    // for the same level number.
    if (!clear_marks_command(program_, this))
        return;
    score_.reset();
    if (program_.screens)
        program_.screens->switch_screen(this, ScreenId(rules_.number));
}

void LevelScreen::tell(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    // Messages are dropped when the program has no prompt.
    if (program_.prompt)
        program_.prompt->tell(this, icon, title, text);
}

void LevelScreen::closeEvent(QCloseEvent* event)
{
    // The closing rule runs before Qt's own close handling.
    apply_closing_rule(program_);
    QMainWindow::closeEvent(event);
}
