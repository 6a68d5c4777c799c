#pragma once

#include "core/game/level_rules.h"
#include "core/words/subjects.h"

#include <QString>

#include <optional>

// The rules that every level screen shares, without any window: the captions,
// the running score and the item cycle of one game (question, answer, "Game
// Over", the score record, the marking panel, leaving). Each level screen
// (gui/levels/level_screen.h) drives one GameCycle per load.

namespace game_rules {

// "Word List #n", "Random Set Of 20 Words" or "Marked Words".
QString subject_caption_part(int subject);
// "    Question k of N" (four blanks before "Question").
QString question_caption_part(int question_number, int question_count);
// The caption of a level screen while item k shows: its title, the subject
// part and the question part, e.g. "  Level One  Quiz - Multiple-Choice - "
// "Word List #3" "    Question 1 of 20".
QString game_caption(const QString& title, int subject, int question_number, int question_count);

// What one right answer adds on Levels One, Two and Five: 5 on a word list or
// the random set, 100 / N on the marked words (N items, N > 0).
double right_answer_step(int subject, int question_count);

}  // namespace game_rules

// The running score of a game: a 32-bit floating-point number to which each
// step, worked out in double precision, is added and stored back. It is shown
// as its whole part rounded down and recorded rounded to the nearest whole
// number, ties to even, so that six right answers of 100/6 show 99 and record 100.
class RunningScore {
public:
    void add(double step) { value_ = static_cast<float>(static_cast<double>(value_) + step); }
    void reset() { value_ = 0.0f; }
    float value() const { return value_; }
    int shown() const;
    int recorded() const;
    // "Score " followed by the shown score.
    QString label_text() const;

private:
    float value_ = 0.0f;
};

class GameWords;
struct WordBank;
namespace game_rules {
// The number of items the cycle runs through for a game on `words`: its
// questions or cards, or its rounds where rounds are the items.
int cycle_item_count(const LevelRules& rules, const GameWords& words);
// The first word of cycle item k.
int cycle_item_word(const LevelRules& rules, const GameWords& words, int k);

// A game of no items is not started: its subject holds too few marked words
// for the level (they were unmarked while they were the subject), or does not
// exist. The player is told why, and the same level plays word list 1 instead.
struct SubjectFallback {
    int subject = subjects::first_word_list;  // the subject played instead
    QString title;                            // of the note to the player
    QString text;
};
// The fall-back for a game on `words`, with `marked_count` words marked; none
// when the game has items.
std::optional<SubjectFallback> fallback_for_empty_game(const LevelRules& rules, const GameWords& words,
                                                       int marked_count);

// A game whose words the word bank lacks would ask questions that cannot be
// answered right, so it is not started. How many of its words the bank lacks
// or holds damaged: every word the game can ask counts, also those of rounds
// not drawn yet.
int words_missing_from(const WordBank& bank, const GameWords& words);
// What the player is told then, for `missing` of the game's `word_count`
// words: "1 of the 20 words of this game is missing from the word bank or
// damaged there, so it cannot be played." Empty when none is missing.
QString missing_words_note(int missing, int word_count);
}  // namespace game_rules

// The item cycle of one game, one per screen load.
//
//   question k --answer--> answered k --Continue--> question k+1 ... answered N
//   --Continue--> game over --Continue--> (record) marking (word lists) or left
//   marking --Continue--> save the marks --saved--> left
class GameCycle {
public:
    enum class Phase { question, answered, game_over, marking, left };

    // What a Continue click does, decided by on_continue().
    enum class Step {
        nothing,         // no Continue in this phase (an item waits for its answer)
        save_marks,      // the marking panel shows: save it and call marks_saved()
        show_game_over,  // hide the item and show "Game Over"
        next_item,       // show item question_number() (already advanced)
        next_round,      // a new round begins with item question_number()
        end_game,        // hide "Game Over", record, show the panel; phase() tells
                         // whether the screen now waits (marking) or leaves (left)
    };

    GameCycle(const LevelRules& rules, int subject, int question_count);

    const LevelRules& rules() const { return rules_; }
    Phase phase() const { return phase_; }
    int subject() const { return subject_; }
    int question_number() const { return question_number_; }
    int question_count() const { return question_count_; }
    // The round of the item on screen: the item itself where the items are
    // rounds, the ten questions it falls among where rounds are of questions,
    // 1 where the level plays no rounds.
    int round_number() const;
    bool on_word_list() const { return subjects::is_word_list(subject_); }
    // The panel shows at the game end and waits for the player (a word list).
    bool marking_panel_waits() const { return rules_.has_marking_panel && on_word_list(); }

    // True while item question_number() waits for the player's answer.
    bool waits_for_answer() const { return rules_.answers && phase_ == Phase::question; }
    // The answer of the item on screen; false when no answer is awaited (a
    // second click on the same item counts nothing).
    bool answer();
    // The Continue click: advances the cycle and gives what the screen must do.
    Step on_continue();
    // The marking panel was saved: the screen leaves.
    void marks_saved();

    // Whether the Continue of `step` appends the game's score record.
    bool records_on(Step step) const;

private:
    const LevelRules& rules_;
    int subject_;
    int question_count_;
    int question_number_ = 1;
    Phase phase_ = Phase::question;
};
