#pragma once

#include "core/words/word_bank.h"

#include <QString>

// What sets each level screen apart from the others, in one table: Study Words
// (level 0) and Levels One to Five. Word sets, the game cycle, the menus, the
// welcome screen, the scores screen and the level screens all read it, so a
// level's rules are written once, here.

// How a level draws the words of a game from its subject.
enum class WordDraw {
    distinct_words,   // Study Words: a random set of 20 different words; lists in order
    blocks_in_order,  // Levels One and Three: two random blocks of ten; lists in order
    shuffled_list,    // Level Two: a list in one random order
    rounds_of_pairs,  // Level Four: rounds of ten words shown at once, each round shuffled
    shuffled_halves,  // Level Five: rounds of ten questions, each half of a list shuffled
};

// The instructions above the marking panel.
enum class MarkingInstructions { study, quiz };

struct LevelRules {
    int number = 0;             // 0 Study Words, 1..5 Levels One to Five
    QString name;               // "Study Words", "Level One", ...
    // The start of the screen's caption while a game runs, before the subject
    // part ("  Level One  Quiz - Multiple-Choice - Word List #3 ...").
    QString caption_title;
    // The marks file is read at every load (else only for a game on the marked words).
    bool reads_marks_at_every_load = true;
    // Least number of marked words for a game on the marked words.
    int minimum_marked = 1;
    WordDraw draw = WordDraw::blocks_in_order;
    WordBankVariant word_bank;  // what the screen keeps of each record

    bool answers = true;                    // false: items only show (Study Words)
    bool records_score = true;              // false: no score record and no scores screen
    bool records_at_game_over = false;      // the record goes with the Continue that shows
                                            // "Game Over" instead of the one after it
    bool game_over_with_last_item = false;  // "Game Over" shows as soon as the last item
                                            // is answered, without a Continue between
    bool has_marking_panel = true;          // false: no panel on any subject
    MarkingInstructions marking_instructions = MarkingInstructions::quiz;
    bool has_unmark_this_word = true;       // the Options menu's Unmark This Word
    int round_length = 0;                   // > 0: a new round begins after this many items
    bool rounds_are_items = false;          // the cycle's items are rounds of ten words
    QString game_over_text = QStringLiteral("Game Over");

    // The game's words come in rounds of ten (Levels Four and Five).
    bool plays_in_rounds() const { return draw == WordDraw::rounds_of_pairs || draw == WordDraw::shuffled_halves; }
};

namespace levels {

constexpr int study_words = 0;
constexpr int level_one = 1;
constexpr int level_two = 2;
constexpr int level_three = 3;
constexpr int level_four = 4;
constexpr int level_five = 5;
constexpr int first_level = level_one;
constexpr int last_level = level_five;
constexpr int count = 6;  // Study Words and Levels One to Five
constexpr int round_size = 10;

constexpr bool exists(int level) { return level >= study_words && level <= last_level; }

// The rules of level 0..5; any other number gives Study Words' (check exists()).
const LevelRules& rules(int level);

// A game of `level` on `subject` can be filled by `marked_count` marked words
// (always true on a subject other than the marked words).
bool marked_game_possible(int level, int subject, int marked_count);

}  // namespace levels
