#include "core/game/matching_board.h"

#include "core/game/game_cycle.h"
#include "support/qt_printing.h"

#include <gtest/gtest.h>

namespace {

using Column = MatchingBoard::Column;
using Colour = MatchingBoard::Colour;
using Drop = MatchingBoard::Drop;
constexpr Column W = Column::words;
constexpr Column M = Column::meanings;

using Texts = std::array<QString, 10>;
const Texts numbered_words = {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "w8", "w9"};
const Texts numbered_meanings = {"m0", "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"};
// Words 2 and 5 share their caption.
const Texts twin_words = {"w0", "w1", "twin", "w3", "w4", "twin", "w6", "w7", "w8", "w9"};

// Word k ("w<k>") has its meaning ("m<k>") in meaning label 9 - k.
MatchingBoard board_with(Texts meanings = numbered_meanings, Texts words = numbered_words)
{
    MatchingBoard board;
    board.fill(words, meanings, {0, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    return board;
}

int count(const MatchingBoard& board, Colour colour)
{
    int n = 0;
    for (const Column column : {W, M})
        for (int i = 0; i < 10; ++i)
            n += board.colour(column, i) == colour;
    return n;
}

TEST(MatchingBoardTest, FillsTheRoundWithMeaningsInTheirSlots)
{
    const MatchingBoard board = board_with();
    EXPECT_EQ(board.caption(W, 0), QStringLiteral("w0 "));
    EXPECT_EQ(board.caption(M, 9), QStringLiteral("m0 "));
    EXPECT_EQ(board.caption(M, 0), QStringLiteral("m9 "));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(board.visible(W, i));
        EXPECT_TRUE(board.visible(M, i));
    }
    EXPECT_EQ(count(board, Colour::teal), 20);
}

TEST(MatchingBoardTest, DropsAreHitsMissesOrNothing)
{
    struct Case {
        const char* name;
        Column target;
        int j;
        Column source;
        int i;
        Drop expected;
        Texts words = numbered_words;
    };
    const Case cases[] = {
        {"word on its meaning", M, 9, W, 0, Drop::hit},
        {"meaning on its word", W, 3, M, 6, Drop::hit},
        {"word on another meaning", M, 8, W, 0, Drop::miss},
        {"meaning on another word", W, 4, M, 6, Drop::miss},
        {"word on another word", W, 1, W, 0, Drop::miss},
        {"meaning on another meaning", M, 1, M, 0, Drop::miss},
        {"a word on itself", W, 2, W, 2, Drop::nothing},
        {"a meaning on itself", M, 5, M, 5, Drop::nothing},
        {"a label off the board", M, 10, W, 0, Drop::nothing},
        // A word whose caption two words share is taken for the later one, word 5,
        // whose meaning stands in label 4; word 2's meaning stands in label 7.
        {"a twin word on the later twin's meaning", M, 4, W, 2, Drop::hit, twin_words},
        {"a twin word on the earlier twin's meaning", M, 7, W, 5, Drop::miss, twin_words},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchingBoard board = board_with(numbered_meanings, c.words);
        EXPECT_EQ(board.drop(c.target, c.j, c.source, c.i), c.expected);
        const bool hit = c.expected == Drop::hit;
        if (c.expected != Drop::nothing) {
            EXPECT_EQ(board.visible(c.target, c.j), !hit);
            EXPECT_EQ(board.visible(c.source, c.i), !hit);
            EXPECT_EQ(board.colour(c.target, c.j), hit ? Colour::teal : Colour::red);
        }
        EXPECT_EQ(count(board, Colour::red), c.expected == Drop::miss ? 1 : 0);
    }
}

TEST(MatchingBoardTest, TheRoundIsOverOnceEveryPairIsMatched)
{
    MatchingBoard board = board_with();
    board.drop(W, 0, W, 1);  // a miss: word 0 red
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(board.round_over()) << k << " pairs matched";
        // Even the red label takes a hit, which turns every label teal.
        EXPECT_EQ(k % 2 ? board.drop(M, 9 - k, W, k) : board.drop(W, k, M, 9 - k), Drop::hit);
        EXPECT_EQ(count(board, Colour::red), 0);
    }
    EXPECT_TRUE(board.round_over());
    // Matched labels are gone: a late drop on or from one changes nothing.
    EXPECT_EQ(board.drop(M, 9, W, 0), Drop::nothing);
    EXPECT_EQ(board.drop(W, 1, M, 9), Drop::nothing);
}

// Two words whose meanings read the same: a word target compares captions, a
// meaning target compares places.
TEST(MatchingBoardTest, EqualMeaningsMatchEitherWordButOnlyTheirOwnPlace)
{
    MatchingBoard board = board_with({"same", "same", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"});
    // Word 0's meaning stands in label 9, word 1's in label 8.
    EXPECT_EQ(board.drop(W, 1, M, 9), Drop::hit);
    EXPECT_EQ(board.drop(M, 8, W, 0), Drop::miss);
    EXPECT_EQ(board.drop(W, 0, M, 8), Drop::hit);
    // A dragged meaning on a meaning label with the same text is a drop on itself.
    MatchingBoard again = board_with({"same", "same", "m2", "m3", "m4", "m5", "m6", "m7", "m8", "m9"});
    EXPECT_EQ(again.drop(M, 8, M, 9), Drop::nothing);
}

TEST(MatchingBoardTest, PressesResetColoursUnlessTheLabelWasPressedLastInItsColumn)
{
    MatchingBoard board = board_with();
    board.press(W, 3);
    board.drop(M, 2, W, 3);  // a miss: meaning 2 red
    board.press(W, 3);       // the label pressed last: the red stays
    EXPECT_EQ(board.colour(M, 2), Colour::red);
    board.press(M, 0);       // the meaning column's memory was still 0
    EXPECT_EQ(board.colour(M, 2), Colour::red);
    board.press(M, 4);
    EXPECT_EQ(count(board, Colour::teal), 20);
    EXPECT_EQ(board.last_pressed(W), 3);
    EXPECT_EQ(board.last_pressed(M), 4);
}

TEST(MatchingBoardTest, OnlyADragFromTheOtherColumnTurnsALabelGreen)
{
    MatchingBoard board = board_with();
    board.drag_over(W, 2, W);
    EXPECT_EQ(count(board, Colour::green), 0);
    board.drag_over(M, 2, W);
    EXPECT_EQ(board.colour(M, 2), Colour::green);
    board.drag_over(M, 3, W);  // onto the next meaning: the green moves with it
    EXPECT_EQ(board.colour(M, 2), Colour::teal);
    EXPECT_EQ(board.colour(M, 3), Colour::green);
    board.drag_over_background();
    EXPECT_EQ(count(board, Colour::teal), 20);

    // A red label ignores drags: it neither turns green nor resets its column.
    board.drop(M, 5, W, 0);
    board.drag_over(M, 6, W);
    board.drag_over(M, 5, W);
    EXPECT_EQ(board.colour(M, 5), Colour::red);
    EXPECT_EQ(board.colour(M, 6), Colour::green);
    board.drag_over(M, 7, M);  // from its own column: resets the others but the red one
    EXPECT_EQ(board.colour(M, 6), Colour::teal);
    EXPECT_EQ(board.colour(M, 7), Colour::teal);
    EXPECT_EQ(board.colour(M, 5), Colour::red);
    board.drag_over(W, 1, M);
    board.drag_over_background();
    EXPECT_EQ(count(board, Colour::green), 0);
    EXPECT_EQ(board.colour(M, 5), Colour::red);
}

TEST(MatchingRulesTest, TimeBonusFallsAfterTwentySecondsARound)
{
    struct Case {
        int rounds, seconds, bonus;
    };
    const Case cases[] = {
        {2, 1, 40},  {2, 40, 40}, {2, 41, 39}, {2, 60, 20}, {2, 79, 1},  {2, 80, 0},  {2, 500, 0},
        {1, 20, 40}, {1, 21, 38}, {1, 30, 20}, {1, 39, 2},  {1, 40, 0},
        {3, 60, 40}, {3, 61, 39}, {3, 62, 39}, {3, 63, 38}, {3, 119, 1}, {3, 120, 0},
        {4, 80, 40}, {4, 81, 40}, {4, 82, 39}, {4, 83, 38}, {4, 158, 1}, {4, 159, 0},
        {84, 1680, 40}, {84, 1681, 40}, {84, 32767, 0},
        {0, 5, 0},  // no rounds, no bonus (and no division by zero)
    };
    for (const Case& c : cases)
        EXPECT_EQ(matching::time_bonus(c.seconds, c.rounds), c.bonus) << c.rounds << " rounds, " << c.seconds << " s";
}

TEST(MatchingRulesTest, StepsAddUpToEightyOnEverySubject)
{
    EXPECT_EQ(matching::match_step(7, 2), 4.0);
    EXPECT_EQ(matching::match_step(0, 2), 4.0);
    EXPECT_EQ(matching::match_step(-1, 1), 8.0);
    EXPECT_EQ(matching::match_step(-1, 2), 4.0);
    EXPECT_DOUBLE_EQ(matching::match_step(-1, 3), 80.0 / 30);
    EXPECT_EQ(matching::match_step(-1, 0), 4.0);

    // Thirty hits of 80/30 summed in single precision fall just short of 80:
    // the label shows 119 with the full bonus, the record holds 120.
    RunningScore points;
    for (int hit = 0; hit < 30; ++hit)
        points.add(matching::match_step(-1, 3));
    EXPECT_LT(points.value(), 80.0f);
    EXPECT_EQ(matching::score_text(points.value(), 40), QStringLiteral("Score 119"));
    // Below zero the label rounds down, towards minus infinity.
    EXPECT_EQ(matching::score_text(-40.0f, 0), QStringLiteral("Score -40"));
    EXPECT_EQ(matching::score_text(-0.5f, 0), QStringLiteral("Score -1"));
}

// A hit earns the step and a miss costs as much; a drop that changes nothing
// costs nothing.
TEST(MatchingRulesTest, AMissCostsWhatAHitEarns)
{
    struct Case {
        Drop drop;
        int subject, rounds;
        double points;
    };
    const Case cases[] = {
        {Drop::hit, 7, 2, 4.0},        {Drop::miss, 7, 2, -4.0},      {Drop::nothing, 7, 2, 0.0},
        {Drop::hit, -1, 1, 8.0},       {Drop::miss, -1, 1, -8.0},     {Drop::miss, 0, 2, -4.0},
        {Drop::miss, -1, 3, -80.0 / 30}, {Drop::nothing, -1, 3, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(matching::drop_points(c.drop, c.subject, c.rounds), c.points)
            << static_cast<int>(c.drop) << " on subject " << c.subject << ", " << c.rounds << " rounds";
}

TEST(MatchingRulesTest, CaptionsCountTheRounds)
{
    EXPECT_EQ(matching::round_caption(7, 1, 2),
              QStringLiteral("  Level Four - Matching - Word List #7 Round Number 1 of 2"));
    EXPECT_EQ(matching::round_caption(0, 2, 2),
              QStringLiteral("  Level Four - Matching - Random Set Of 20 Words Round Number 2 of 2"));
    EXPECT_EQ(matching::round_caption(-1, 3, 84),
              QStringLiteral("  Level Four - Matching - Marked Words    Round Number 3 of 84"));
}

}  // namespace
