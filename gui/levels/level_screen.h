#pragma once

#include "core/game/game_cycle.h"
#include "core/game/level_rules.h"
#include "core/game/word_sets.h"
#include "core/words/word_bank.h"

#include <QMainWindow>
#include <QMessageBox>

#include <memory>

class MarkingPanel;
class QLabel;
class QPushButton;
class ScreenFrame;
struct Program;

// The frame that every level screen shares: the load order, the item cycle of
// one game (GameCycle), the running score and its label, "Game Over", the score
// record, the marking panel, the unmark commands, leaving, and the closing rule.
//
// A level screen derives from it with its level number (its rules come from
// the level table), makes its own controls in its constructor (inside area(),
// below the menu bar), places the shared ones (continue_button(),
// game_over_label(), score_label()) and ends its constructor with load(). The
// shared controls start hidden: Study Words shows the Continue button for good,
// Level Four its score label, in their constructors.
// A screen then only says what is its own:
//   - item_caption(): its caption, where it differs from the level's title
//     (in the level table), subject part and question part;
//   - show_item(): fill its controls with the item current_word();
//   - hide_feedback(): first step of every Continue;
//   - hide_item(): when "Game Over" shows;
//   - on_marking_panel_shown(), on_next_round(), score_to_record(),
//     marking_caption(): the optional points where
//     Levels Two, Four and Five differ;
//   - its answer event, which judges and then calls take_answer(right) (or the
//     pieces: play_answer_cue, add_to_score, show_score, mark_missed,
//     finish_answer).
//
// One game per load: every way of starting again (the Level and Subject items,
// Unmark All Words, the scores screen's buttons) closes the screen and loads a
// new one through the ScreenSwitcher.
class LevelScreen : public QMainWindow {
    Q_OBJECT
public:
    ~LevelScreen() override;

    int level() const { return rules_.number; }
    // False when the load could not start a game (no word bank, marks file
    // unreadable): the screen then shows its menus and a short note only.
    bool game_started() const { return cycle_ != nullptr; }
    const GameCycle* cycle() const { return cycle_.get(); }
    const GameWords& words() const { return words_; }
    const WordBank& bank() const { return bank_; }
    const RunningScore& score() const { return score_; }
    int first_word() const { return first_word_; }
    int current_word() const { return current_word_; }
    ScreenFrame* frame() const { return frame_; }

    // The controls every level screen has (the score label is absent where the
    // level records no score, the marking panel where it has none).
    QPushButton* continue_button() const { return continue_button_; }
    QLabel* game_over_label() const { return game_over_label_; }
    QLabel* score_label() const { return score_label_; }
    MarkingPanel* marking_panel() const { return marking_panel_; }
    // Shown only when the load could not start a game.
    QLabel* load_problem_label() const { return load_problem_label_; }

    // The Continue click, the box click and the unmark commands, as the
    // controls and menus run them (public for tests).
    void continue_clicked();
    void marking_box_clicked(int box);
    void unmark_this_word();
    void unmark_all_words();

protected:
    // design_caption: the window caption until the load sets the game's.
    LevelScreen(Program& program, int level, const QString& design_caption, int width_twips = 9600,
                int height_twips = 5085);

    // The area below the menu bar that holds the screen's controls.
    QWidget* area() const { return area_; }
    Program& program() const { return program_; }

    // Runs the load in its order and shows item 1. Call it at the end of the
    // derived constructor.
    void load();

    // The caption while item k shows; by default the level's caption title,
    // subject part and question part.
    virtual QString item_caption(int question_number) const;
    // Shows item question_number() with the word current_word().
    virtual void show_item() = 0;
    virtual void hide_feedback() {}
    virtual void hide_item() = 0;
    // Box caption of a word on the marking panel; by default the bare word of its word line.
    virtual QString marking_caption(int word) const;
    virtual void on_marking_panel_shown() {}
    // The score the game's record carries; by default the running score
    // (Level Four adds its time bonus).
    virtual double score_to_record() const { return static_cast<double>(score_.value()); }
    // A new round begins (the level table says at which items); by default
    // like the next item.
    virtual void on_next_round() { show_next_item(); }

    const LevelRules& rules() const { return rules_; }
    GameWords& game_words() { return words_; }
    const WordEntry& entry(int word) const { return bank_.entry(word); }

    // Pieces of the answer of the item on screen, in the order take_answer runs them.
    void play_answer_cue(bool right);
    void add_to_score(double step);
    void show_score();
    void mark_missed();  // on a word list, the item's box turns red
    // Continue shows and, unless told otherwise (the end of a Level Four round),
    // takes the focus; the item counts as answered.
    void finish_answer(bool focus_continue = true);
    // The answer of Levels One, Two and Five: cue, score step, label, red box, Continue.
    void take_answer(bool right);

    // The item question_number(): current_word, its marking box, the caption, show_item().
    void show_next_item();
    // Fills box k - 1 of the marking panel with the word of item k (word lists only).
    void fill_marking_box(int question_number);

    void closeEvent(QCloseEvent* event) override;

private:
    bool read_marks_at_load();
    void start_no_game(const QString& why);
    void end_game();
    bool record_game();
    void save_marks_and_leave();
    void leave();
    void tell(const QString& title, const QString& text,
              QMessageBox::Icon icon = QMessageBox::Information);

    Program& program_;
    const LevelRules& rules_;
    QWidget* area_ = nullptr;
    ScreenFrame* frame_ = nullptr;
    WordBank bank_;
    GameWords words_;
    std::unique_ptr<GameCycle> cycle_;
    QPushButton* continue_button_ = nullptr;
    QLabel* game_over_label_ = nullptr;
    QLabel* score_label_ = nullptr;
    MarkingPanel* marking_panel_ = nullptr;
    QLabel* load_problem_label_ = nullptr;
    RunningScore score_;
    int first_word_ = 0;
    int current_word_ = 0;
};
