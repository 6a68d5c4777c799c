/*
 * Builds the per-level rules table once and answers questions about it: whether an item begins a
 * round, how many marked words a game needs, when the marks file is read, and whether a
 * marked-words game can be filled. Each level's entry starts from the LevelRules defaults, and
 * make_table sets only what differs. A number outside 0..5 gets a separate rules object that
 * shows, asks and records nothing.
 */
#include "core/game/level_rules.h"

#include "core/words/subjects.h"

#include <array>

bool LevelRules::item_begins_round(int item) const
{
    switch (rounds) {
    case Rounds::none:
        return false;
    case Rounds::questions:
        // Item 11 gives round_of 2 and first_in_round(2) is 11, so it begins a round, while item
        // 12 does not. Item 1 never begins one.
        return item > 1 && item == levels::first_in_round(levels::round_of(item));
    case Rounds::pairs:
        // Each item of a pairs game is a whole round, so every item after the first begins one.
        return item > 1;
    }
    // Reached only for a Rounds value outside the three named ones.
    return false;
}

// Levels Four and Five need 10 marked words, and every other level needs 1.
int LevelRules::minimum_marked() const { return plays_in_rounds() ? levels::round_size : 1; }

bool LevelRules::reads_marks_at_load(int subject) const
{
    // Levels Three to Five read the marks only for the marked words, while Study Words and Levels
    // One and Two read them at every load.
    return reads_marks_at_every_load || subjects::is_marked_words(subject);
}

namespace levels {

namespace {

std::array<LevelRules, count> make_table()
{
    // Each entry starts from the defaults: random_blocks draw, no rounds, answers, a recorded
    // score, a marking panel and "Game Over".
    std::array<LevelRules, count> table;

    LevelRules& study = table[study_words];
    study.number = study_words;
    study.name = QStringLiteral("Study Words");
    study.caption_title = QStringLiteral("  Study Words - ");
    study.menu_caption = QStringLiteral("Study Words");
    study.menu_caption_on_own_screen = QStringLiteral("Study Vocabulary Words");
    study.welcome_caption = QStringLiteral("Study Vocabulary");
    study.draw = WordDraw::distinct_words;
    study.word_bank = WordBankVariant::study();
    // Study Words only shows its items and records no score, and its game ends with "Study Session
    // Over".
    study.answers = false;
    study.records_score = false;
    study.marking_instructions = MarkingInstructions::study;
    study.game_over_text = QStringLiteral("Study Session Over");

    LevelRules& one = table[level_one];
    one.number = level_one;
    one.name = QStringLiteral("Level One");
    one.caption_title = QStringLiteral("  Level One  Quiz - Multiple-Choice - ");
    one.menu_caption = QStringLiteral("Level One  Quiz - Multiple-Choice");
    one.welcome_caption = QStringLiteral("Level One - Take Vocabulary Quiz");
    // Level One keeps every default apart from its texts and its word bank variant.
    one.word_bank = WordBankVariant::multiple_choice();

    LevelRules& two = table[level_two];
    two.number = level_two;
    two.name = QStringLiteral("Level Two");
    two.caption_title = QStringLiteral("  Level Two - Multiple Choice With Definitions First - ");
    two.menu_caption = QStringLiteral("Level Two  Quiz - Multiple-Choice With Definitions First");
    two.welcome_caption = QStringLiteral("Level Two - Take Vocabulary Quiz  - Type Two");
    two.draw = WordDraw::shuffled_list;
    // Level Two alone draws a new choice arrangement for each question and asks a word list in one
    // shuffled order.
    two.arranges_choices = true;
    two.word_bank = WordBankVariant::definition_first();

    LevelRules& three = table[level_three];
    three.number = level_three;
    three.name = QStringLiteral("Level Three");
    three.caption_title = QStringLiteral("  Level Three - Flip Cards - ");
    three.menu_caption = QStringLiteral("Level Three  Flip Cards - Supply The Definition");
    three.welcome_caption = QStringLiteral("Level Three - Use Vocabulary Flip Cards");
    three.reads_marks_at_every_load = false;
    three.word_bank = WordBankVariant::flip_cards();

    LevelRules& four = table[level_four];
    four.number = level_four;
    four.name = QStringLiteral("Level Four");
    four.caption_title = QStringLiteral("  Level Four - Matching - ");
    four.menu_caption = QStringLiteral("Level Four  Matching");
    four.welcome_caption = QStringLiteral("Level Four - Play Vocabulary Matching Game");
    four.reads_marks_at_every_load = false;
    // With pairs, Level Four's rounds are its items, and it offers no marking panel and no Unmark
    // This Word on any subject.
    four.rounds = Rounds::pairs;
    four.word_bank = WordBankVariant::matching();
    four.has_marking_panel = false;
    four.has_unmark_this_word = false;

    LevelRules& five = table[level_five];
    five.number = level_five;
    five.name = QStringLiteral("Level Five");
    five.caption_title = QStringLiteral("  Level Five - Type In The Answer Quiz - ");
    five.menu_caption = QStringLiteral("Level Five  Quiz - Type In The Answer");
    five.welcome_caption = QStringLiteral("Level Five - Take \"Type In The Answer\" Quiz");
    five.reads_marks_at_every_load = false;
    five.rounds = Rounds::questions;
    five.word_bank = WordBankVariant::definition_first();
    // Level Five plays rounds of ten questions and records its score with the Continue that shows
    // Game Over.
    five.records_at_game_over = true;

    return table;
}

LevelRules make_no_level()
{
    LevelRules none;
    none.number = no_level;
    // Every flag that would show, ask, record or offer something is switched off, and the
    // game-over text is emptied.
    none.reads_marks_at_every_load = false;
    none.answers = false;
    none.records_score = false;
    none.has_marking_panel = false;
    none.has_unmark_this_word = false;
    none.game_over_text.clear();
    return none;
}

}  // namespace

const LevelRules& rules(int level)
{
    // Both objects are built on the first call and kept as function statics, so the returned
    // reference stays valid for the rest of the program.
    static const std::array<LevelRules, count> table = make_table();
    static const LevelRules none = make_no_level();
    return exists(level) ? table[static_cast<size_t>(level)] : none;
}

bool marked_game_possible(int level, int subject, int marked_count)
{
    if (!exists(level))
        return false;
    // Example: Level Five on the marked words with 9 marked gives false, and with 10 marked gives
    // true.
    return !subjects::is_marked_words(subject) || marked_count >= rules(level).minimum_marked();
}

}  // namespace levels
