/*
 * Checks ScoreRecap, which takes score-log records one at a time through add and then answers with
 * a recap line about the last record, a row of recent scores per level for one player and subject,
 * and a count of matching scores per level. It also checks the free functions scores_buttons,
 * which decides which of the three follow-up buttons show, and scores_button_game, which gives the
 * level and subject each button leads to. recap_of replays a vector of records in order, so later
 * elements count as newer. Each parameterized suite keeps its cases in a small struct with a
 * PrintTo, so a failing case is named.
 */
#include "core/frame/score_recap.h"

#include "support/qt_printing.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One log entry as the tests feed it; the subject is a word list number, with 0 for a random set
// and -1 for marked words, as the expected recap lines show.
struct Record {
    QString name;
    int level;
    int subject;
    int score;
};

// Adds the records in vector order, so the last element becomes both the newest entry of its row
// and the record the recap line reports.
ScoreRecap recap_of(const QString& player, int subject, const std::vector<Record>& log)
{
    ScoreRecap recap(player, subject);
    for (const Record& r : log)
        recap.add(r.name, r.level, r.subject, r.score);
    return recap;
}

const QString ann = QStringLiteral("Ann Lee");

// The recap line speaks of the last record of the log and of the current subject.
struct RecapLineCase {
    // The subject the recap is built for, which chooses the words at the end of the line; the last
    // record's own subject is not printed, as the case with record subject 9 and line "word list
    // 3" shows.
    int current_subject;
    Record last;
    const char* line;
};

void PrintTo(const RecapLineCase& c, std::ostream* out)
{
    *out << "subject " << c.current_subject << ", last record level " << c.last.level << " score " << c.last.score;
}

class RecapLine : public ::testing::TestWithParam<RecapLineCase> {};

TEST_P(RecapLine, IsBuiltFromTheLastRecordAndTheSubject)
{
    const RecapLineCase& c = GetParam();
    // A level 2 record comes first, so a line built from the first record would fail; e.g. subject
    // 3 with last {1, 3, 90} must give "a score of 90 on level 1 on word list 3".
    ScoreRecap recap = recap_of(ann, c.current_subject, {{ann, 2, 5, 77}, c.last});
    EXPECT_EQ(recap.recap_line(), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(
    Subjects, RecapLine,
    ::testing::Values(
        RecapLineCase{3, {ann, 1, 3, 90}, "You just got a score of 90 on level 1 on word list 3"},
        RecapLineCase{1, {ann, 5, 1, 100}, "You just got a score of 100 on level 5 on word list 1"},
        RecapLineCase{42, {ann, 2, 42, 0}, "You just got a score of 0 on level 2 on word list 42"},
        RecapLineCase{0, {ann, 4, 0, -35}, "You just got a score of -35 on level 4 on the random word list"},
        RecapLineCase{-1, {ann, 3, -1, 55}, "You just got a score of 55 on level 3 on the marked word list"},
        // Whoever's the last record is, it is the one reported.
        RecapLineCase{3, {QStringLiteral("Bob"), 4, 9, 120},
                      "You just got a score of 120 on level 4 on word list 3"}));

// With nothing added, has_last_record is false and the recap line and rows 1 to 5 are empty
// strings, not placeholder text.
TEST(ScoreRecap, AnEmptyLogGivesNoRecapLineAndEmptyRows)
{
    ScoreRecap recap(ann, 3);
    EXPECT_FALSE(recap.has_last_record());
    EXPECT_EQ(recap.recap_line(), QString());
    for (int level = 1; level <= 5; ++level)
        EXPECT_EQ(recap.row(level), QString()) << level;
}

TEST(ScoreRecap, FirstGameEverFillsRowZeroOnly)
{
    // Rows are asked for by level number starting at 1; the test name's row zero is the first
    // label on the scores screen.
    ScoreRecap recap = recap_of(ann, 3, {{ann, 1, 3, 90}});
    EXPECT_EQ(recap.row(1), QStringLiteral(" 90"));
    for (int level = 2; level <= 5; ++level)
        EXPECT_EQ(recap.row(level), QString()) << level;
}

TEST(ScoreRecap, RowsListNewestFirstWithOneBlankBeforeEachScore)
{
    // Level 2 gets 70, 85 and 90 in log order and prints them reversed; the level 1 record between
    // them does not break the level 2 sequence.
    ScoreRecap recap = recap_of(ann, 3, {{ann, 2, 3, 70}, {ann, 1, 3, 10}, {ann, 2, 3, 85}, {ann, 2, 3, 90}});
    EXPECT_EQ(recap.row(2), QStringLiteral(" 90 85 70"));
    EXPECT_EQ(recap.row(1), QStringLiteral(" 10"));
}

TEST(ScoreRecap, TwentyGamesShowTheFourteenNewest)
{
    // Scores 1 to 20 on one level: only the newest fourteen, 20 down to 7, are kept, so 1 to 6
    // drop off.
    std::vector<Record> log;
    for (int game = 1; game <= 20; ++game)
        log.push_back({ann, 2, 3, game});
    ScoreRecap recap = recap_of(ann, 3, log);
    EXPECT_EQ(recap.row(2), QStringLiteral(" 20 19 18 17 16 15 14 13 12 11 10 9 8 7"));
}

TEST(ScoreRecap, FourteenGamesFillTheRowExactly)
{
    // Exactly fourteen records, 5 to 70 in steps of 5, so the row is full with nothing dropped, at
    // the edge of the limit.
    std::vector<Record> log;
    for (int game = 1; game <= 14; ++game)
        log.push_back({ann, 5, 3, game * 5});
    ScoreRecap recap = recap_of(ann, 3, log);
    EXPECT_EQ(recap.row(5), QStringLiteral(" 70 65 60 55 50 45 40 35 30 25 20 15 10 5"));
}

TEST(ScoreRecap, ThousandsOfScoresOnOneLevelStillShowTheNewest)
{
    ScoreRecap recap(ann, 7);
    // score_count must count all 2503 matching games, even though the row shows only fourteen.
    const int games = 2503;
    for (int game = 1; game <= games; ++game)
        recap.add(ann, 4, 7, game % 121);  // scores cycle 1..120, 0, 1..
    EXPECT_EQ(recap.score_count(4), games);
    QString expected;
    // The newest game comes first: 2503 % 121 = 83, so the row starts " 83 82" and ends at game
    // 2490, score 70.
    for (int game = games; game > games - 14; --game)
        expected += QLatin1Char(' ') + QString::number(game % 121);
    EXPECT_EQ(recap.row(4), expected);
}

TEST(ScoreRecap, OnlyThePlayersScoresOnTheCurrentSubjectCount)
{
    // Only the first and last records match player and subject exactly; a different case, a
    // trailing space, another player, another list, a random set and marked words are all left
    // out, giving " 80 60".
    ScoreRecap recap = recap_of(ann, 3,
                                {{ann, 1, 3, 60},
                                 {QStringLiteral("ann lee"), 1, 3, 11},   // names compare exactly
                                 {QStringLiteral("Ann Lee "), 1, 3, 12},
                                 {QStringLiteral("Bob"), 1, 3, 13},
                                 {ann, 1, 4, 14},                          // another word list
                                 {ann, 1, 0, 15},
                                 {ann, 1, -1, 16},
                                 {ann, 1, 3, 80}});
    EXPECT_EQ(recap.row(1), QStringLiteral(" 80 60"));
}

TEST(ScoreRecap, RandomSetsAndMarkedWordsPoolIntoOneHistoryEach)
{
    const std::vector<Record> log = {{ann, 1, 0, 40}, {ann, 1, -1, 41}, {ann, 1, 0, 50},
                                     {ann, 4, 0, -12}, {ann, 1, -1, 51}, {ann, 1, 0, 60}};
    // Random sets (0) and marked words (-1) each pool under their own subject: subject 0 gives "
    // 60 50 40" on level 1 and " -12" on level 4, and subject -1 gives " 51 41".
    EXPECT_EQ(recap_of(ann, 0, log).row(1), QStringLiteral(" 60 50 40"));
    EXPECT_EQ(recap_of(ann, 0, log).row(4), QStringLiteral(" -12"));
    EXPECT_EQ(recap_of(ann, -1, log).row(1), QStringLiteral(" 51 41"));
}

TEST(ScoreRecap, LevelsOutsideOneToFiveNeverReachARow)
{
    // Records on levels 0, 6 and -2 are dropped, and asking for row 0 or 6 gives an empty string.
    ScoreRecap recap = recap_of(ann, 3, {{ann, 0, 3, 50}, {ann, 6, 3, 60}, {ann, -2, 3, 70}, {ann, 3, 3, 80}});
    EXPECT_EQ(recap.row(3), QStringLiteral(" 80"));
    EXPECT_EQ(recap.row(0), QString());
    EXPECT_EQ(recap.row(6), QString());
}

// The three buttons: Play Same Level Again always shows.
struct ButtonsCase {
    int level;
    int subject;
    // Affects the cases only when the subject is -1, the marked word list.
    int marked_count;
    bool next_level;
    bool next_list;
};

void PrintTo(const ButtonsCase& c, std::ostream* out)
{
    *out << "level " << c.level << ", subject " << c.subject << ", " << c.marked_count << " marked";
}

class Buttons : public ::testing::TestWithParam<ButtonsCase> {};

TEST_P(Buttons, FollowTheHidingRules)
{
    const ButtonsCase& c = GetParam();
    // Same level is always shown; the other two depend on level, subject and marks.
    ScoresButtons shown = scores_buttons(c.level, c.subject, c.marked_count);
    EXPECT_TRUE(shown.same_level);
    EXPECT_EQ(shown.next_level, c.next_level);
    EXPECT_EQ(shown.next_list, c.next_list);
}

// In these cases next level hides on level 5, and next list hides on list 42, random sets and
// marked words; on marked words, next level from level 3 or 4 needs at least ten marked, while
// going to level 3 works with nine.
INSTANTIATE_TEST_SUITE_P(
    Rules, Buttons,
    ::testing::Values(ButtonsCase{1, 3, 0, true, true},
                      ButtonsCase{4, 7, 0, true, true},
                      ButtonsCase{5, 3, 20, false, true},
                      ButtonsCase{5, 42, 0, false, false},   // only Play Same Level Again
                      ButtonsCase{4, 42, 0, true, false},
                      ButtonsCase{4, 41, 0, true, true},
                      ButtonsCase{2, 0, 0, true, false},     // random set
                      ButtonsCase{5, 0, 0, false, false},
                      ButtonsCase{2, -1, 9, true, false},    // next is Level Three: fine
                      ButtonsCase{3, -1, 9, false, false},   // next would need ten marked
                      ButtonsCase{4, -1, 9, false, false},
                      ButtonsCase{3, -1, 10, true, false},
                      ButtonsCase{4, -1, 25, true, false},
                      ButtonsCase{3, 5, 0, true, true}));    // few marks matter only on marked words

// Each button leads into its own game: the same again, the next level on the
// same subject, or Level One (not Study Words) of the next word list.
TEST(Buttons, LeadToTheirGames)
{
    struct Case {
        ScoresButton button;
        int level, subject;
        int next_level, next_subject;
    };
    // Same level repeats both values, next level adds one to the level and keeps the subject, even
    // for 0 and -1, and next list goes to level 1 on subject plus one, e.g. 41 to 42.
    const Case cases[] = {
        {ScoresButton::same_level, 3, 5, 3, 5},  {ScoresButton::same_level, 4, -1, 4, -1},
        {ScoresButton::next_level, 2, -1, 3, -1}, {ScoresButton::next_level, 4, 0, 5, 0},
        {ScoresButton::next_list, 4, 7, 1, 8},   {ScoresButton::next_list, 1, 41, 1, 42},
    };
    for (const Case& c : cases) {
        const NextGame game = scores_button_game(c.button, c.level, c.subject);
        // The button is cast to int because the enum has no printer for the failure message.
        EXPECT_EQ(game.level, c.next_level) << static_cast<int>(c.button) << " after " << c.level << ", " << c.subject;
        EXPECT_EQ(game.subject, c.next_subject) << static_cast<int>(c.button) << " after " << c.level << ", " << c.subject;
    }
}

}  // namespace
