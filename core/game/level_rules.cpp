#include "core/game/level_rules.h"

#include "core/words/subjects.h"

#include <array>

namespace levels {

namespace {

std::array<LevelRules, count> make_table()
{
    std::array<LevelRules, count> table;

    LevelRules& study = table[study_words];
    study.number = study_words;
    study.name = QStringLiteral("Study Words");
    study.caption_title = QStringLiteral("  Study Words - ");
    study.draw = WordDraw::distinct_words;
    study.word_bank = WordBankVariant::study();
    study.answers = false;
    study.records_score = false;
    study.marking_instructions = MarkingInstructions::study;
    study.game_over_text = QStringLiteral("Study Session Over");

    LevelRules& one = table[level_one];
    one.number = level_one;
    one.name = QStringLiteral("Level One");
    one.caption_title = QStringLiteral("  Level One  Quiz - Multiple-Choice - ");
    one.word_bank = WordBankVariant::multiple_choice();

    LevelRules& two = table[level_two];
    two.number = level_two;
    two.name = QStringLiteral("Level Two");
    two.caption_title = QStringLiteral("  Level Two - Multiple Choice With Definitions First - ");
    two.draw = WordDraw::shuffled_list;
    two.word_bank = WordBankVariant::definition_first();

    LevelRules& three = table[level_three];
    three.number = level_three;
    three.name = QStringLiteral("Level Three");
    three.caption_title = QStringLiteral("  Level Three - Flip Cards - ");
    three.reads_marks_at_every_load = false;
    three.word_bank = WordBankVariant::flip_cards();

    LevelRules& four = table[level_four];
    four.number = level_four;
    four.name = QStringLiteral("Level Four");
    four.caption_title = QStringLiteral("  Level Four - Matching - ");
    four.reads_marks_at_every_load = false;
    four.minimum_marked = round_size;
    four.draw = WordDraw::rounds_of_pairs;
    four.word_bank = WordBankVariant::matching();
    four.rounds_are_items = true;
    four.game_over_with_last_item = true;
    four.has_marking_panel = false;
    four.has_unmark_this_word = false;

    LevelRules& five = table[level_five];
    five.number = level_five;
    five.name = QStringLiteral("Level Five");
    five.caption_title = QStringLiteral("  Level Five - Type In The Answer Quiz - ");
    five.reads_marks_at_every_load = false;
    five.minimum_marked = round_size;
    five.draw = WordDraw::shuffled_halves;
    five.word_bank = WordBankVariant::definition_first();
    five.records_at_game_over = true;
    five.round_length = round_size;

    return table;
}

}  // namespace

const LevelRules& rules(int level)
{
    static const std::array<LevelRules, count> table = make_table();
    return table[static_cast<size_t>(exists(level) ? level : study_words)];
}

bool marked_game_possible(int level, int subject, int marked_count)
{
    return !subjects::is_marked_words(subject) || marked_count >= rules(level).minimum_marked;
}

}  // namespace levels
