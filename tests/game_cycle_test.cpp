#include "core/game/level_rules.h"
#include "core/game/game_cycle.h"

#include "core/support/random_source.h"
#include "core/players/shared_state.h"
#include "support/qt_printing.h"
#include "core/game/word_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace game_rules;

TEST(GameCaptionTest, JoinsTitleSubjectAndQuestion)
{
    const QString one = QStringLiteral("  Level One  Quiz - Multiple-Choice - ");
    struct Case {
        int subject, k, count;
        QString expected;
    };
    const Case cases[] = {
        {3, 1, 20, "  Level One  Quiz - Multiple-Choice - Word List #3    Question 1 of 20"},
        {42, 20, 20, "  Level One  Quiz - Multiple-Choice - Word List #42    Question 20 of 20"},
        {0, 7, 20, "  Level One  Quiz - Multiple-Choice - Random Set Of 20 Words    Question 7 of 20"},
        {-1, 1, 3, "  Level One  Quiz - Multiple-Choice - Marked Words    Question 1 of 3"},
        {-1, 125, 840, "  Level One  Quiz - Multiple-Choice - Marked Words    Question 125 of 840"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game_caption(one, c.subject, c.k, c.count), c.expected) << c.subject << " " << c.k;
}

// Right answers on Levels One, Two and Five: the label shows the score rounded
// down, the record holds it rounded to even.
TEST(RunningScoreTest, ShownRoundedDownAndRecordedToNearest)
{
    struct Case {
        int subject, count, right;
        int shown, recorded;
    };
    const Case cases[] = {
        {1, 20, 20, 100, 100},  // a whole word list right
        {0, 20, 13, 65, 65},
        {3, 20, 0, 0, 0},
        {-1, 6, 6, 99, 100},    // 6 x 100/6 falls just short of 100 in single precision
        {-1, 7, 7, 100, 100},
        {-1, 3, 2, 66, 67},
        {-1, 3, 3, 100, 100},
        {-1, 12, 7, 58, 58},
        {-1, 1, 1, 100, 100},
    };
    for (const Case& c : cases) {
        RunningScore score;
        for (int i = 0; i < c.right; ++i)
            score.add(right_answer_step(c.subject, c.count));
        EXPECT_EQ(score.shown(), c.shown) << c.subject << " N=" << c.count << " right=" << c.right;
        EXPECT_EQ(score.recorded(), c.recorded) << c.subject << " N=" << c.count << " right=" << c.right;
        EXPECT_EQ(score.label_text(), QStringLiteral("Score %1").arg(c.shown));
    }
}

TEST(RunningScoreTest, NegativeScoresRoundTowardsMinusInfinityWhenShown)
{
    RunningScore score;
    score.add(-4.5);
    EXPECT_EQ(score.shown(), -5);
    EXPECT_EQ(score.recorded(), -4);  // ties to even
    score.reset();
    EXPECT_EQ(score.value(), 0.0f);
}

// One game driven by a script of answers (a) and Continue clicks (c); each event
// gives what the screen must do.
struct CycleCase {
    const char* name;
    int level;
    int subject;
    int count;
    std::string script;
    std::vector<std::string> expected;
    GameCycle::Phase final_phase;
    std::vector<std::string> recording;  // the steps that append the score record
};

std::string step_name(GameCycle::Step step)
{
    switch (step) {
    case GameCycle::Step::nothing: return "nothing";
    case GameCycle::Step::save_marks: return "save";
    case GameCycle::Step::show_game_over: return "over";
    case GameCycle::Step::next_item: return "next";
    case GameCycle::Step::next_round: return "round";
    case GameCycle::Step::end_game: return "end";
    }
    return "?";
}

TEST(GameCycleTest, RunsTheItemCycleOfEachLevel)
{
    using P = GameCycle::Phase;
    const CycleCase cases[] = {
        {"Level One, word list: Game Over, then record and panel, then save", 1, 3, 2, "aacacccc",
         {"yes", "no", "next", "yes", "over", "end", "save", "save"}, P::marking, {"end"}},
        {"Level One, random set: leaves right after the record", 1, 0, 2, "acacc",
         {"yes", "next", "yes", "over", "end"}, P::left, {"end"}},
        {"Level One, marked words: Continue before an answer does nothing", 1, -1, 1, "cacc",
         {"nothing", "yes", "over", "end"}, P::left, {"end"}},
        {"Study Words: every Continue moves on, nothing recorded", 0, 5, 2, "acccc",
         {"no", "next", "over", "end", "save"}, P::marking, {}},
        {"Level Four: Game Over comes with the last round, no panel", 4, 7, 2, "acac",
         {"yes", "round", "yes", "end"}, P::left, {"end"}},
        {"Level Five: a new round after ten, the record with Game Over", 5, 2, 20,
         "acacacacacacacacacacacacacacacacacacacaccc",
         {"yes", "next", "yes", "next", "yes", "next", "yes", "next", "yes", "next", "yes", "next", "yes", "next",
          "yes", "next", "yes", "next", "yes", "round", "yes", "next", "yes", "next", "yes", "next", "yes", "next",
          "yes", "next", "yes", "next", "yes", "next", "yes", "next", "yes", "next", "yes", "over", "end", "save"},
         P::marking, {"over"}},
        {"no items: the game never starts", 1, -1, 0, "ac", {"no", "nothing"}, P::left, {}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameCycle cycle(levels::rules(c.level), c.subject, c.count);
        std::vector<std::string> got;
        std::vector<std::string> recording;
        for (char event : c.script) {
            if (event == 'a') {
                got.push_back(cycle.answer() ? "yes" : "no");
            } else {
                const GameCycle::Step step = cycle.on_continue();
                got.push_back(step_name(step));
                if (cycle.records_on(step))
                    recording.push_back(step_name(step));
            }
            ASSERT_GE(cycle.question_number(), 1);
            ASSERT_LE(cycle.question_number(), std::max(c.count, 1));
        }
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(cycle.phase(), c.final_phase);
        EXPECT_EQ(recording, c.recording);
    }
}

// The items the cycle runs through: questions or cards, but rounds of ten on
// Level Four, where "Game Over" follows the last round.
TEST(GameCycleTest, CountsRoundsAsItemsOnlyOnLevelFour)
{
    struct Case {
        int level, subject, marked;
        int items, first_word_of_item_2;
    };
    const Case cases[] = {
        {1, 3, 0, 20, 42},   {0, 3, 0, 20, 42},   {3, -1, 25, 25, 2},
        {4, 3, 0, 2, 0},     {4, -1, 25, 2, 0},   {4, -1, 9, 0, 0},
        {5, -1, 25, 20, 0},  {5, -1, 9, 0, 0},
    };
    ClockRandomSource random([] { return 4321; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " subject " << c.subject << " marked " << c.marked);
        SharedState state;
        for (int i = 1; i <= c.marked; ++i) {
            state.word_marks[static_cast<size_t>(i)] = 1;
            state.marked_words[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        }
        state.marked_count = static_cast<int16_t>(c.marked);
        GameWords words = GameWords::draw_at_load(levels::rules(c.level), c.subject, random);
        words.take_marked_words(state);
        const LevelRules& rules = levels::rules(c.level);
        EXPECT_EQ(cycle_item_count(rules, words), c.items);
        EXPECT_EQ(cycle_item_word(rules, words, 1), words.first_word());
        if (c.first_word_of_item_2 > 0) {
            EXPECT_EQ(cycle_item_word(rules, words, 2), c.first_word_of_item_2);
        }
        if (rules.rounds_are_items() && c.items > 0 && c.subject > 0) {
            // Round 2 begins with the word of item 11 of the word set.
            EXPECT_EQ(cycle_item_word(rules, words, 2), words.item_word(11));
        }
        GameCycle cycle(rules, c.subject, cycle_item_count(rules, words));
        EXPECT_EQ(cycle.phase() == GameCycle::Phase::left, c.items == 0);
    }
}

// A game of no items falls back to word list 1 of the same level, and the
// player is told why; a game with items plays its own subject.
TEST(GameCycleTest, AGameOfNoItemsFallsBackToWordListOne)
{
    struct Case {
        int level, subject, marked;
        QString why;  // empty: no fall-back
    };
    const Case cases[] = {
        {1, -1, 0, "You have no marked words at the moment, so there are none to play."},
        {4, -1, 9, "Level Four needs at least 10 marked words, and you have 9 marked words."},
        {5, -1, 1, "Level Five needs at least 10 marked words, and you have 1 marked word."},
        {2, 43, 5, "There is no word list 43."},
        {0, -1, 1, ""},
        {4, -1, 10, ""},
        {3, 7, 0, ""},
    };
    ClockRandomSource random([] { return 4321; });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " subject " << c.subject << " marked " << c.marked);
        SharedState state;
        for (int i = 1; i <= c.marked; ++i)
            state.marked_words[static_cast<size_t>(i)] = static_cast<int16_t>(i);
        state.marked_count = static_cast<int16_t>(c.marked);
        GameWords words = GameWords::draw_at_load(levels::rules(c.level), c.subject, random);
        words.take_marked_words(state);
        const auto fallback = fallback_for_empty_game(levels::rules(c.level), words, c.marked);
        ASSERT_EQ(fallback.has_value(), !c.why.isEmpty());
        if (!fallback)
            continue;
        EXPECT_EQ(fallback->subject, 1);
        EXPECT_EQ(fallback->title, "Not Enough Marked Words");
        EXPECT_EQ(fallback->text, c.why + "\n\nThis game starts on Word List #1 instead. You can pick another "
                                          "subject from the Subject menu at any time.");
    }
}

// Rounds of ten: the tenth place closes a round and the eleventh opens the next.
TEST(GameCycleTest, RoundsHoldTenPlacesEach)
{
    struct Case {
        int round, first, last;
    };
    const Case cases[] = {{1, 1, 10}, {2, 11, 20}, {3, 21, 30}, {84, 831, 840}};
    for (const Case& c : cases) {
        EXPECT_EQ(levels::first_in_round(c.round), c.first) << "round " << c.round;
        EXPECT_EQ(levels::last_in_round(c.round), c.last) << "round " << c.round;
        for (const int place : {c.first, c.first + 1, c.last - 1, c.last})
            EXPECT_EQ(levels::round_of(place), c.round) << "place " << place;
    }
}

// The note on a game whose words the bank lacks counts them as a reader
// expects: a game of one word has "the only word", not "1 of the 1 words".
TEST(GameCycleTest, MissingWordsNoteAgreesWithItsCounts)
{
    const struct {
        int missing, words;
        const char* opening;  // empty: no note
    } cases[] = {
        {0, 20, ""},
        {1, 1, "The only word of this game is"},
        {1, 20, "1 of the 20 words of this game is"},
        {2, 20, "2 of the 20 words of this game are"},
        {19, 20, "19 of the 20 words of this game are"},
        {20, 20, "All 20 words of this game are"},
        {2, 2, "All 2 words of this game are"},
        {1, 840, "1 of the 840 words of this game is"},
    };
    for (const auto& c : cases) {
        const QString note = missing_words_note(c.missing, c.words);
        if (*c.opening == '\0') {
            EXPECT_TRUE(note.isEmpty()) << c.missing;
            continue;
        }
        EXPECT_EQ(note, QString::fromLatin1(c.opening)
                            + " missing from the word bank or damaged there, so it cannot be played.");
    }
}

// Level Five's rounds are ten questions each; Level Four's rounds are its items.
TEST(GameCycleTest, KnowsTheRoundOfTheItemOnScreen)
{
    struct Case {
        int level, count, continues;  // Continue clicks after answers from item 1
        int round;
    };
    const Case cases[] = {{5, 20, 0, 1}, {5, 20, 9, 1}, {5, 20, 10, 2}, {5, 30, 29, 3},
                          {4, 3, 1, 2}, {4, 3, 2, 3}, {1, 20, 15, 1}};
    for (const Case& c : cases) {
        GameCycle cycle(levels::rules(c.level), 3, c.count);
        for (int i = 0; i < c.continues; ++i) {
            cycle.answer();
            cycle.on_continue();
        }
        EXPECT_EQ(cycle.round_number(), c.round) << "level " << c.level << " after " << c.continues;
    }
}

// Study Words and Levels One and Two read the marks at every load, the others
// only for a game on the marked words.
TEST(GameCycleTest, ReadsTheMarksAtLoadWhereTheLevelSays)
{
    for (int level = 0; level <= 5; ++level) {
        for (const int subject : {-1, 0, 7}) {
            const bool reads = level <= 2 || subject == -1;
            EXPECT_EQ(levels::rules(level).reads_marks_at_load(subject), reads) << level << " " << subject;
        }
    }
}

TEST(GameCycleTest, LeavesTheMarkingPanelOnlyOnceSaved)
{
    GameCycle cycle(levels::rules(1), 1, 1);
    cycle.answer();
    cycle.on_continue();  // Game Over
    EXPECT_EQ(cycle.on_continue(), GameCycle::Step::end_game);
    EXPECT_EQ(cycle.phase(), GameCycle::Phase::marking);
    EXPECT_EQ(cycle.on_continue(), GameCycle::Step::save_marks);  // the save failed: still marking
    EXPECT_EQ(cycle.phase(), GameCycle::Phase::marking);
    cycle.marks_saved();
    EXPECT_EQ(cycle.phase(), GameCycle::Phase::left);
    EXPECT_EQ(cycle.on_continue(), GameCycle::Step::nothing);
}

}  // namespace
