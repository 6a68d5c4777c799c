// The random draws and the word set of every level screen and subject: which
// words a game takes, in which order, and where the generator is reseeded.
#include "core/game/level_rules.h"
#include "core/words/subjects.h"
#include "core/support/random_source.h"
#include "core/players/shared_state.h"
#include "support/fakes.h"
#include "core/game/word_sets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// r for which uniform_int(m) gives `value`.
double unit_for(int value, int m) { return (value - 0.5) / m; }

// Records reseeds ("R") and draws ("D", consecutive draws written once).
class LoggingRandom : public RandomSource {
public:
    // Appends 'R' and seeds the engine with 1, 2, 3… on successive reseeds, so each reseed starts
    // a different but repeatable sequence and tests never depend on the real clock.
    void reseed_from_clock() override { log += 'R'; engine.seed(++seed); }
    // Consecutive draws collapse into one 'D', so the log shows where reseeds fall, not how many
    // values were drawn: "RDRD" means two reseeds, each followed by at least one draw.
    double next_unit() override
    {
        if (log.empty() || log.back() != 'D')
            log += 'D';
        return unit(engine);
    }
    std::string log;

private:
    unsigned seed = 0;
    // Default-seeded, so draws made before any reseed are still repeatable.
    std::mt19937 engine;
    std::uniform_real_distribution<double> unit{0.0, 1.0};
};

// Collects item_word(k) for k = 1..question_count(); questions are numbered from 1, and an empty
// game gives an empty vector.
std::vector<int> items(const GameWords& words)
{
    std::vector<int> result;
    for (int k = 1; k <= words.question_count(); ++k)
        result.push_back(words.item_word(k));
    return result;
}

// Inclusive on both ends: range(1, 3) is {1, 2, 3}; it is empty when first > last.
std::vector<int> range(int first, int last)
{
    std::vector<int> result;
    for (int w = first; w <= last; ++w)
        result.push_back(w);
    return result;
}

std::vector<int> sorted(std::vector<int> values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// Builds a state with `count` marked words, stored from position 1. Up to 280 words the i-th is
// 3i, so 280 words reach exactly 840 and stay ascending; larger counts mark words 1..count. For
// example, with_marked(25) marks 3, 6, …, 75.
SharedState with_marked(int count)
{
    SharedState state;
    for (int i = 1; i <= count; ++i) {
        const int word = count <= 280 ? 3 * i : i;  // spread over the bank, ascending
        state.word_marks[static_cast<size_t>(word)] = 1;
        state.marked_words[static_cast<size_t>(i)] = static_cast<int16_t>(word);
    }
    state.marked_count = static_cast<int16_t>(count);
    return state;
}

// Inclusive slice of a 1-based set; place 0 is never part of the words.
std::vector<int> places(const TwentyNumbers& set, int first, int last)
{
    return std::vector<int>(set.begin() + first, set.begin() + last + 1);
}

TEST(RandomDraws, BlocksAreTwoDifferentAscendingRunsOfTen)
{
    // b1 = 5; b2 is drawn as 5 again, then 6: neighbours, 41..50 then 51..60.
    ScriptedRandom neighbours({unit_for(5, 84), unit_for(5, 84), unit_for(6, 84)});
    // Block b covers words 10(b-1)+1..10b, so block 5 gives 41..50. The repeated 5 is drawn again
    // before 6 is accepted.
    const TwentyNumbers set = pick_random_blocks(neighbours);
    EXPECT_EQ(places(set, 1, 10), range(41, 50));
    EXPECT_EQ(places(set, 11, 20), range(51, 60));

    // The second block may lie below the first; the last block is 831..840.
    ScriptedRandom backwards({unit_for(84, 84), unit_for(1, 84)});
    // Block 84 gives 831..840, and the second block, 1, is kept in place 11 rather than moved
    // ahead of the first.
    const TwentyNumbers low = pick_random_blocks(backwards);
    EXPECT_EQ(places(low, 1, 10), range(831, 840));
    EXPECT_EQ(places(low, 11, 20), range(1, 10));
}

TEST(RandomDraws, DistinctWordsKeepTheOrderDrawnAndRedrawRepeats)
{
    // Draws 840, 7, then 840 again, which is redrawn, then 1, then 100..117. Only the first twenty
    // distinct values are kept (840, 7, 1 and 100..116), so the final scripted 117 is never used.
    std::vector<double> script{unit_for(840, 840), unit_for(7, 840), unit_for(840, 840), unit_for(1, 840)};
    for (int w = 100; w < 118; ++w)
        script.push_back(unit_for(w, 840));
    ScriptedRandom random(script);
    const TwentyNumbers set = pick_distinct_words(random);
    std::vector<int> expected{840, 7, 1};
    for (int w = 100; w < 117; ++w)
        expected.push_back(w);
    EXPECT_EQ(places(set, 1, 20), expected);
}

TEST(RandomDraws, ShufflesArePermutationsDrawnPlaceByPlace)
{
    // Draws 3, 3 (repeat, redrawn), 1, 1 (repeat), 5, 2, 4. Each accepted value fills the next
    // place, and place 0 stays 0.
    ScriptedRandom random({unit_for(3, 5), unit_for(3, 5), unit_for(1, 5), unit_for(1, 5), unit_for(5, 5),
                           unit_for(2, 5), unit_for(4, 5)});
    EXPECT_EQ(shuffle_by_redraw(random, 5), (std::vector<int>{0, 3, 1, 5, 2, 4}));

    // Zero-initialised, so the check below shows that the first ten places are left untouched.
    TwentyNumbers order{};
    // Values 1..10 land in places 11..20 as 10 + v: the first 10 gives 20, the repeated 10 is
    // redrawn, then 1..9 give 11..19.
    ScriptedRandom halves({unit_for(10, 10), unit_for(10, 10), unit_for(1, 10), unit_for(2, 10), unit_for(3, 10),
                           unit_for(4, 10), unit_for(5, 10), unit_for(6, 10), unit_for(7, 10), unit_for(8, 10),
                           unit_for(9, 10)});
    shuffle_second_half(halves, order);
    EXPECT_EQ(places(order, 1, 10), std::vector<int>(10, 0));
    EXPECT_EQ(places(order, 11, 20), (std::vector<int>{20, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// A generator stuck on one value (a test's script) must not hang a draw.
TEST(RandomDraws, StuckGeneratorCannotHangADraw)
{
    // Every draw returns the same value. The shuffle still ends with the identity order, the
    // second block starts at 11 (the block after the first), and the distinct words come out as 1,
    // 2, 3.
    ScriptedRandom stuck({0.0});
    EXPECT_EQ(shuffle_by_redraw(stuck, 20), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                               15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(places(pick_random_blocks(stuck), 11, 11), std::vector<int>{11});
    EXPECT_EQ(places(pick_distinct_words(stuck), 1, 3), (std::vector<int>{1, 2, 3}));
}

// Draws made one after the other within the same second, each after its own
// reseed, differ (Level Four's words and the places of their meanings).
TEST(RandomDraws, ReseedsWithinOneSecondDoNotRepeatADraw)
{
    // The clock is frozen, so both reseeds read the same second; the two orders must still differ.
    ClockRandomSource random([] { return 36000; });
    random.reseed_from_clock();
    const std::vector<int> first = shuffle_by_redraw(random, 10);
    random.reseed_from_clock();
    EXPECT_NE(shuffle_by_redraw(random, 10), first);
}

TEST(RandomDraws, RealGeneratorAlwaysGivesValidSets)
{
    int seconds = 0;
    // The lambda captures `seconds` by reference, so each loop pass reseeds from a new clock
    // value.
    ClockRandomSource random([&] { return seconds; });
    for (seconds = 0; seconds < 300; ++seconds) {
        random.reseed_from_clock();
        const TwentyNumbers blocks = pick_random_blocks(random);
        // Each block must start at a multiple of ten plus one, i.e. on a block boundary.
        ASSERT_EQ((blocks[1] - 1) % 10, 0);
        ASSERT_EQ((blocks[11] - 1) % 10, 0);
        ASSERT_NE(blocks[1], blocks[11]);
        ASSERT_GE(blocks[1], 1);
        // The second block's last word is the largest value the set can hold, so it bounds the
        // whole set.
        ASSERT_LE(blocks[20], 840);
        const TwentyNumbers words = pick_distinct_words(random);
        // Place 0 is skipped. Twenty distinct values in places 1..20 show that repeats were
        // redrawn.
        ASSERT_EQ(std::set<int>(words.begin() + 1, words.end()).size(), 20u);
        ASSERT_GE(*std::min_element(words.begin() + 1, words.end()), 1);
        ASSERT_LE(*std::max_element(words.begin() + 1, words.end()), 840);
        // A 20-place shuffle returns 21 entries, the leading 0 included, so it must sort to
        // exactly 0..20.
        ASSERT_EQ(sorted(shuffle_by_redraw(random, 20)), range(0, 20));
    }
}

// The generator is reseeded exactly before each draw the screen makes at load.
TEST(GameWords, ReseedPointsAtLoad)
{
    struct Case {
        int level;
        int subject;
        const char* log;
    };
    // Subject 0 is the random set, -1 the marked words, and a positive number a word list. Levels
    // 0, 1 and 3 reseed once at load, Levels 2 and 5 three times, and Level 4 twice with the
    // random subject but three times otherwise.
    const Case cases[] = {
        {0, 3, "RD"},     {0, 0, "RD"},     {0, -1, "RD"},    {1, 3, "RD"},     {1, 0, "RD"},
        {3, -1, "RD"},    {2, 3, "RDRDRD"}, {2, 0, "RDRDRD"}, {2, -1, "RDRDRD"}, {4, 0, "RDRD"},
        {4, 3, "RDRDRD"}, {4, -1, "RDRDRD"}, {5, 3, "RDRDRD"}, {5, 0, "RDRDRD"}, {5, -1, "RDRDRD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " subject " << c.subject);
        LoggingRandom random;
        GameWords::draw_at_load(levels::rules(c.level), c.subject, random);
        EXPECT_EQ(random.log, c.log);
    }
}

TEST(GameWords, ReseedPointsWithinAGame)
{
    // Thirty marked words give the marked-word games a second round to start.
    SharedState state = with_marked(30);
    struct Case {
        int level;
        int subject;
        const char* log;  // of moving on (Level Two) or starting round 2
    };
    // Within a game, Level Five reseeds nothing: its marked-word round 2 still draws, but its
    // word-list round 2 draws nothing at all.
    const Case cases[] = {{2, 3, "RD"}, {4, 3, "RD"}, {4, 0, "RD"}, {4, -1, "RD"}, {5, -1, "D"}, {5, 3, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " subject " << c.subject);
        LoggingRandom load;
        GameWords words = GameWords::draw_at_load(levels::rules(c.level), c.subject, load);
        // Marked-word games have no questions until the marks are read, so they are read before
        // round 2 starts.
        words.take_marked_words(state);
        LoggingRandom random;
        // Level Two has no rounds; its draw within a game is the choice order of question 2.
        if (c.level == 2)
            words.choice_order_for(2, random);
        else
            words.start_round(2, random);
        EXPECT_EQ(random.log, c.log);
    }
}

TEST(GameWords, WordListsGiveTheirTwentyWordsOnEveryScreen)
{
    for (int level = 0; level <= 5; ++level) {
        for (int list : {1, 17, 42}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " list " << list);
            LoggingRandom random;
            GameWords words = GameWords::draw_at_load(levels::rules(level), list, random);
            // A word list ignores the marks, so the twenty list words stay the game.
            words.take_marked_words(with_marked(30));  // changes nothing on a word list
            ASSERT_EQ(words.question_count(), 20);
            const std::vector<int> shown = items(words);
            // List n holds words 20n-19..20n; list 42 gives 821..840.
            const int first = 20 * list - 19;
            EXPECT_EQ(sorted(shown), range(first, first + 19));
            // These levels ask the list in its own order, unshuffled.
            if (level == 0 || level == 1 || level == 3) {
                EXPECT_EQ(shown, range(first, first + 19));
            }
            if (level == 4 || level == 5) {
                // Each half of the list in its own order: first half, then second half.
                EXPECT_EQ(sorted({shown.begin(), shown.begin() + 10}), range(first, first + 9));
                EXPECT_EQ(words.round_count(), 2);
            }
            EXPECT_EQ(words.first_word(), shown.front());
            // Question numbers outside 1..20 give word 0.
            EXPECT_EQ(words.item_word(0), 0);
            EXPECT_EQ(words.item_word(21), 0);
        }
    }
}

TEST(GameWords, RandomSubjectTakesTheDrawnSet)
{
    for (int level = 0; level <= 5; ++level) {
        SCOPED_TRACE(level);
        LoggingRandom random;
        const GameWords words = GameWords::draw_at_load(levels::rules(level), 0, random);
        const TwentyNumbers& set = words.random_set();
        EXPECT_EQ(items(words), places(set, 1, 20));
        // Level 0 is exempt from the block check; every other level takes two ascending runs of
        // ten.
        if (level != 0) {  // two blocks of ten, each ascending
            EXPECT_EQ(places(set, 1, 10), range(set[1], set[1] + 9));
            EXPECT_EQ(places(set, 11, 20), range(set[11], set[11] + 9));
        }
    }
}

TEST(GameWords, MarkedWordsOnEachScreen)
{
    // Marks words 3, 6, …, 75 in positions 1..25.
    const SharedState state = with_marked(25);
    const std::vector<int> marked = range(1, 25);
    auto marked_word = [](int i) { return 3 * i; };
    // Levels 0 to 3 ask every marked word, in marked order.
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        LoggingRandom random;
        GameWords words = GameWords::draw_at_load(levels::rules(level), -1, random);
        words.take_marked_words(state);
        std::vector<int> expected;
        for (int i : marked)
            expected.push_back(marked_word(i));
        EXPECT_EQ(items(words), expected);
    }
    // Levels 4 and 5 play whole rounds of ten, so of 25 marked words only the first 20 are used.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        LoggingRandom random;
        GameWords words = GameWords::draw_at_load(levels::rules(level), -1, random);
        words.take_marked_words(state);
        EXPECT_EQ(words.round_count(), 2);
        EXPECT_EQ(words.question_count(), 20);
        std::vector<int> round_one(10), round_two(10);
        for (int j = 1; j <= 10; ++j)
            round_one[j - 1] = words.item_word(j);
        // Until round 2 starts, the items past 10 read 0.
        EXPECT_EQ(words.item_word(11), 0);  // round 2 is drawn when it starts
        // Round one's order is the first-half order drawn at load.
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(round_one[j - 1], marked_word(words.question_order()[j]));
        // Starting round 2 fills items 11..20 from marked words 11..20 in a newly drawn order.
        words.start_round(2, random);
        for (int j = 1; j <= 10; ++j)
            round_two[j - 1] = words.item_word(10 + j);
        EXPECT_EQ(sorted(round_one), sorted({3, 6, 9, 12, 15, 18, 21, 24, 27, 30}));
        EXPECT_EQ(sorted(round_two), sorted({33, 36, 39, 42, 45, 48, 51, 54, 57, 60}));
        EXPECT_EQ(words.item_word(21), 0);  // marked words 21..25 take no part
    }
}

TEST(GameWords, MarkedWordsBelowTheMinimumGiveNoGame)
{
    struct Case {
        int level;
        int marked;
        int questions;
    };
    // Each case gives the level, the number of marked words, and the number of questions expected.
    // Levels 4 and 5 need ten marked words and round down to whole tens: 19 gives 10, and 840
    // gives all 840.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {3, 1, 1}, {2, 1, 1}, {4, 9, 0},
                          {5, 9, 0}, {4, 10, 10}, {5, 10, 10}, {5, 19, 10}, {4, 840, 840}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " marked " << c.marked);
        LoggingRandom random;
        GameWords words = GameWords::draw_at_load(levels::rules(c.level), -1, random);
        EXPECT_EQ(words.question_count(), 0);  // nothing until the marks are read
        words.take_marked_words(with_marked(c.marked));
        EXPECT_EQ(words.question_count(), c.questions);
        // Item 1 is nonzero exactly when the game has questions.
        EXPECT_EQ(words.item_word(1) != 0, c.questions > 0);
    }
    EXPECT_EQ(levels::rules(0).minimum_marked(), 1);
    EXPECT_EQ(levels::rules(3).minimum_marked(), 1);
    EXPECT_EQ(levels::rules(4).minimum_marked(), 10);
    EXPECT_EQ(levels::rules(5).minimum_marked(), 10);
}

TEST(GameWords, LaterMarkingDoesNotChangeTheGame)
{
    // With twelve marked words, item 1 is word 3, the first marked word.
    SharedState state = with_marked(12);
    LoggingRandom random;
    GameWords words = GameWords::draw_at_load(levels::rules(1), -1, random);
    words.take_marked_words(state);
    // Changing the shared state after take_marked_words must not reach the game, so the game keeps
    // its own copy of the words.
    state.marked_count = 2;
    state.marked_words[1] = 700;
    EXPECT_EQ(words.question_count(), 12);
    EXPECT_EQ(words.item_word(1), 3);
}

// Question 1 keeps the arrangement of choices drawn at load; every later
// question draws its own, once.
TEST(GameWords, LevelTwoDrawsAWholeListOrderAndChoiceOrders)
{
    LoggingRandom random;
    // List 5 covers words 81..100, so question k asks word 80 + question_order()[k].
    GameWords words = GameWords::draw_at_load(levels::rules(2), 5, random);
    EXPECT_EQ(sorted(places(words.question_order(), 1, 20)), range(1, 20));
    EXPECT_EQ(words.item_word(1), 80 + words.question_order()[1]);
    // Clears the load's reseeds so that only the draws made afterwards are checked.
    random.log.clear();
    EXPECT_EQ(sorted(words.choice_order_for(1, random)), range(0, 5));
    // Question 1 uses the choice order drawn at load, so asking for it draws nothing.
    EXPECT_EQ(random.log, "");
    EXPECT_EQ(sorted(words.choice_order_for(2, random)), range(0, 5));
    EXPECT_EQ(random.log, "RD");
    // Asking again for question 2 returns the order already drawn and logs nothing new.
    words.choice_order_for(2, random);
    EXPECT_EQ(random.log, "RD");
    words.choice_order_for(3, random);
    EXPECT_EQ(random.log, "RDRD");

    // A level that arranges no choices draws none.
    GameWords level_one = GameWords::draw_at_load(levels::rules(1), 5, random);
    random.log.clear();
    // The choice order comes back empty and nothing is drawn.
    EXPECT_TRUE(level_one.choice_order_for(2, random).empty());
    EXPECT_EQ(random.log, "");
}

TEST(GameWords, LevelFourRoundsAndMeaningSlots)
{
    LoggingRandom random;
    // List 2 covers words 21..40, split into round one's 21..30 and round two's 31..40.
    GameWords words = GameWords::draw_at_load(levels::rules(4), 2, random);
    // Meaning slots are a permutation of 1..10 with a leading 0.
    EXPECT_EQ(sorted(words.meaning_slots()), range(0, 10));
    std::vector<int> second_round;
    for (int k = 11; k <= 20; ++k)
        second_round.push_back(words.item_word(k));
    // With a word list, round two's words are already placed at load, unlike with marked words.
    EXPECT_EQ(sorted(second_round), range(31, 40));
    words.start_round(2, random);
    // Starting round 2 leaves the slots a permutation of 0..10, newly drawn after a reseed.
    EXPECT_EQ(sorted(words.meaning_slots()), range(0, 10));
}

// A game in rounds asks the marked words of every round it will play, also
// those of rounds drawn only when they start, and never the words after them.
TEST(GameWords, MarkedWordsOfEveryRoundBelongToTheGameFromTheStart)
{
    for (const int level : {4, 5}) {
        for (const int marked : {10, 19, 20, 25}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " marked " << marked);
            const SharedState state = with_marked(marked);
            LoggingRandom random;
            GameWords words = GameWords::draw_at_load(levels::rules(level), subjects::marked_words, random);
            words.take_marked_words(state);
            // Only whole rounds are played: 19 marked words give 10, and 25 give 20.
            const int played = 10 * (marked / 10);
            std::vector<int> expected(state.marked_words.begin() + 1, state.marked_words.begin() + played + 1);
            // with_marked stores the words in ascending order, so sorting the game's words must
            // give exactly the leading marked words.
            EXPECT_EQ(sorted(words.words_in_game()), expected);
            EXPECT_EQ(words.round_count(), marked / 10);
        }
    }
}

TEST(GameWords, UnknownSubjectGivesNoGame)
{
    // Subjects 43 and -2 are outside the known subjects, so after reading the marks they give an
    // empty game with no words.
    const std::pair<int, int> cases[] = {{1, 43}, {1, -2}, {4, 43}, {5, -2}};
    for (const auto& [level, subject] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level << " subject " << subject);
        LoggingRandom random;
        GameWords words = GameWords::draw_at_load(levels::rules(level), subject, random);
        words.take_marked_words(with_marked(20));
        EXPECT_EQ(words.question_count(), 0);
        EXPECT_EQ(words.item_word(1), 0);
    }
}

} // namespace
