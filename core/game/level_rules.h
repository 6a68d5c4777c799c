#pragma once

#include "core/players/level_numbers.h"
#include "core/words/word_bank.h"

#include <QString>

// What sets each level screen apart from the others, in one table: Study Words
// (level 0) and Levels One to Five. Word sets, the game cycle, the menus, the
// welcome screen, the scores screen and the level screens all read it, so a
// level's rules are written once, here.

// How a level draws the random set and orders a word list. A level that plays
// in rounds (below) asks each round of ten of a word list in its own random
// order instead of keeping the list's order.
enum class WordDraw {
    distinct_words,  // a random set of 20 different words; a word list in order
    random_blocks,   // a random set of two blocks of ten; a word list in order
    shuffled_list,   // a random set of two blocks of ten; a word list in one random order
};

// How a game moves through its words.
enum class Rounds {
    none,       // one word at a time: the game cycle's items are its questions or cards
    questions,  // rounds of ten questions asked one at a time: a new round
                // begins after every tenth question
    pairs,      // rounds of ten pairs matched on one board: the rounds are the
                // game cycle's items, and the end of the last one is "Game Over"
};

// The instructions above the marking panel.
enum class MarkingInstructions { study, quiz };

struct LevelRules {
    int number = 0;             // 0 Study Words, 1..5 Levels One to Five
    QString name;               // "Study Words", "Level One", ...
    // The start of the screen's caption while a game runs, before the subject
    // part ("  Level One  Quiz - Multiple-Choice - Word List #3 ...").
    QString caption_title;
    // The level's item in the Level menu, and where its own screen words it
    // otherwise (empty: the same).
    QString menu_caption;
    QString menu_caption_on_own_screen;
    // The welcome screen's option that opens the level.
    QString welcome_caption;
    // The marks file is read at every load (else only for a game on the marked words).
    bool reads_marks_at_every_load = true;
    WordDraw draw = WordDraw::random_blocks;
    Rounds rounds = Rounds::none;
    // The five choices of a question stand in a drawn arrangement: drawn at
    // load for the first question and anew for every later one.
    bool arranges_choices = false;
    WordBankVariant word_bank;  // what the screen keeps of each record

    bool answers = true;                    // false: items only show (Study Words)
    bool records_score = true;              // false: no score record and no scores screen
    bool records_at_game_over = false;      // the record goes with the Continue that shows
                                            // "Game Over" instead of the one after it
    bool has_marking_panel = true;          // false: no panel on any subject
    MarkingInstructions marking_instructions = MarkingInstructions::quiz;
    bool has_unmark_this_word = true;       // the Options menu's Unmark This Word
    QString game_over_text = QStringLiteral("Game Over");

    // The game's words come in rounds of ten.
    bool plays_in_rounds() const { return rounds != Rounds::none; }
    // The game cycle's items are whole rounds.
    bool rounds_are_items() const { return rounds == Rounds::pairs; }
    // A word list is asked in a drawn order: shuffled whole, or round by round.
    bool shuffles_word_lists() const { return draw == WordDraw::shuffled_list || plays_in_rounds(); }
    // Whether the game cycle's item `item` (from 2 on) begins a new round.
    bool item_begins_round(int item) const;
    // Least number of marked words for a game on the marked words: one word,
    // or one whole round.
    int minimum_marked() const;
    // Whether the load of a game on `subject` reads the marks file: at every
    // load, or only for a game on the marked words.
    bool reads_marks_at_load(int subject) const;
};

namespace levels {

constexpr int count = 6;  // Study Words and Levels One to Five
constexpr int round_size = 10;

constexpr bool exists(int level) { return level >= study_words && level <= last_level; }

// A game in rounds numbers the places of its words on from round to round
// (Level Five's questions, Level Four's pairs): round r holds places
// first_in_round(r) to last_in_round(r), ten of them.
constexpr int round_of(int place) { return (place - 1) / round_size + 1; }
constexpr int first_in_round(int round) { return round_size * (round - 1) + 1; }
constexpr int last_in_round(int round) { return round_size * round; }

// The number of no level.
constexpr int no_level = -1;

// The rules of level 0..5. Any other number names no level: its rules have the
// number no_level and no name, and show, ask, record and offer nothing.
const LevelRules& rules(int level);

// A game of `level` on `subject` can be filled by `marked_count` marked words
// (always true on a subject other than the marked words; never for a number
// that names no level).
bool marked_game_possible(int level, int subject, int marked_count);

}  // namespace levels
