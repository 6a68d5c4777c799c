/*
 * Tests the Level Five type-in-the-answer quiz. It first checks the pure rules in type_in_quiz and
 * question_from_blanked_line: how answers are matched, the captions, the memorising list and the
 * question text. It then drives LevelFiveScreen through the fixture with scripted random draws.
 * Each screen test opens a game, moves between memorising phases and ten-question rounds by
 * pressing Continue and typing answers, and checks visibility, focus, score, the game log record
 * and the marks file. The fixture's word texts take the form word<number>, which quiz_word
 * rebuilds so that answers can be typed.
 */
#include "gui/levels/level_five_screen.h"

#include "core/game/type_in_quiz.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "gui/words/marking_panel.h"
#include "support/control_look.h"
#include "support/level_screen_fixture.h"
#include "support/qt_printing.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace level_files;

// ---- the rules, without a window -------------------------------------------

TEST(TypeInQuizRules, TheTypedWordIsRightOnlyWhenItMatchesInAllButLetterCase)
{
    // Each case gives the typed text, the list word and the expected verdict. Only letter case is
    // forgiven: a blank at either end or inside, an empty answer, a prefix and a longer word are
    // all wrong.
    struct Case {
        const char* typed;
        const char* word;
        bool right;
    };
    const Case cases[] = {
        {"abate", "abate", true},          {"ABATE", "abate", true},
        {"AbAtE", "abate", true},          {"abate ", "abate", false},
        {" abate", "abate", false},        {"", "abate", false},
        {"abated", "abate", false},        {"abat", "abate", false},
        {"a bate", "abate", false},        {"Chagrin", "chagrin", true},
    };
    // The typed text is printed in quotes so that a failing case with a blank in it can be seen.
    for (const Case& c : cases)
        EXPECT_EQ(type_in_quiz::is_right_answer(c.typed, c.word), c.right) << '"' << c.typed << '"';
}

TEST(TypeInQuizRules, CaptionsListQuestionAndAnswerTexts)
{
    // The argument picks the caption: a positive number names a word list, 0 the random set of 20
    // and -1 the marked words.
    EXPECT_EQ(type_in_quiz::memorising_caption(3), "  Level Five - Type In The Answer Quiz - Word List #3");
    EXPECT_EQ(type_in_quiz::memorising_caption(0),
              "  Level Five - Type In The Answer Quiz - Random Set Of 20 Words");
    EXPECT_EQ(type_in_quiz::memorising_caption(-1), "  Level Five - Type In The Answer Quiz - Marked Words");

    // The sort is by character code, so "Mollify" comes before "abate" because a capital M sorts
    // before a lowercase a.
    EXPECT_EQ(type_in_quiz::memorising_list({"wane", "abate", "zeal", "Mollify", "candid"}),
              QStringList({"Mollify", "abate", "candid", "wane", "zeal"}));

    // Only one trailing $ is dropped. A $ anywhere else stays, and an empty line gives an empty
    // question.
    EXPECT_EQ(question_from_blanked_line("To _____ the noise.$"), "To _____ the noise.");
    EXPECT_EQ(question_from_blanked_line("Costs $"), "Costs ");
    EXPECT_EQ(question_from_blanked_line("$5 or $10"), "$5 or $10");
    EXPECT_EQ(question_from_blanked_line(""), "");

    EXPECT_EQ(type_in_quiz::correct_answer_text("abate"), "abate is the correct answer.");
}

// ---- the screen ------------------------------------------------------------

class LevelFiveTest : public LevelScreenFixture<LevelFiveScreen, 5> {
protected:
    LevelFiveTest()
    {
        // The random draws are fixed so that the chosen words and round orders repeat from run to
        // run.
        t.random = ScriptedRandom({0.37, 0.81, 0.12, 0.64, 0.93, 0.28, 0.55, 0.06, 0.71, 0.44, 0.19});
    }

    // Reads the memorising list rows from top to bottom, which is the order the screen shows.
    static QStringList listed(const LevelFiveScreen* screen)
    {
        QStringList words;
        for (int i = 0; i < screen->memorising_list()->count(); ++i)
            words << screen->memorising_list()->item(i)->text();
        return words;
    }
    static QString quiz_word(int word) { return QStringLiteral("word%1").arg(word); }

    // Types the word of the question on show (or a wrong one) and presses Enter.
    static void answer(LevelFiveScreen* screen, bool right)
    {
        // "nothing" never matches a word<number> text, so it is always judged wrong.
        QTest::keyClicks(screen->answer_box(), right ? quiz_word(screen->current_word()) : QStringLiteral("nothing"));
        QTest::keyClick(screen->answer_box(), Qt::Key_Return);
    }
    // Plays every round to "Game Over", wrong on the question numbers in
    // `missed`; gives the words asked, in order.
    static std::vector<int> play_to_game_over(LevelFiveScreen* screen, const std::set<int>& missed = {})
    {
        std::vector<int> asked;
        // The loop runs over every question; memorising phases come between rounds, so each pass
        // first presses the round's start button if one is showing.
        const int count = screen->cycle()->question_count();
        for (int k = 1; k <= count; ++k) {
            if (screen->memorising())
                click(screen->start_round_button());
            // Checks that the cycle's question number keeps pace with k: question k is asked on
            // pass k.
            EXPECT_EQ(screen->cycle()->question_number(), k);
            asked.push_back(screen->current_word());
            // Question k is answered right unless k is in missed.
            answer(screen, missed.count(k) == 0);
            click(screen->continue_button());
        }
        EXPECT_TRUE(screen->game_over_label()->isVisible());
        return asked;
    }
};

TEST_F(LevelFiveTest, WholeGameOnAWordListFromTheKeyboard)
{
    // Level Five reads no marks file on a word list: the marks are those read at sign-in.
    t.program.state.word_marks[45] = t.program.state.word_marks[700] = 1;
    LevelFiveScreen* screen = open(3, {45, 700});
    ASSERT_TRUE(screen && screen->game_started());
    const QString caption = QStringLiteral("  Level Five - Type In The Answer Quiz - Word List #3");
    MarkingPanel* panel = screen->marking_panel();

    // Round 1 to memorise: words 41 to 50, sorted; the boxes of round 1 filled.
    EXPECT_EQ(screen->windowTitle(), caption);
    EXPECT_TRUE(screen->memorising());
    EXPECT_EQ(screen->instructions_label()->text(), LevelFiveScreen::memorising_instructions);
    QStringList round_one;
    for (int w = 41; w <= 50; ++w)
        round_one << quiz_word(w);
    EXPECT_EQ(listed(screen), type_in_quiz::memorising_list(round_one));
    for (QWidget* shown : std::initializer_list<QWidget*>{screen->instructions_label(), screen->memorising_list(),
                                                          screen->start_round_button()})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    for (QWidget* hidden : std::initializer_list<QWidget*>{screen->question_label(), screen->answer_box(),
                                                           screen->submit_button(), screen->continue_button(),
                                                           screen->score_label()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // Only the first ten boxes hold round-one words so far; the rest show a placeholder. Only word
    // 45 is ticked, because it is marked.
    for (int i = 0; i < 20; ++i) {
        const auto* box = panel->vocab_checkbox(i);
        const int word = screen->words().item_word(i + 1);
        EXPECT_EQ(box->text(), i < 10 ? quiz_word(word) : QStringLiteral("vocabularyword")) << i;
        EXPECT_EQ(box->isChecked(), i < 10 && word == 45) << i;
    }

    // Enter on the focused Continue starts the round: question 1, typed in capitals.
    EXPECT_EQ(screen->focusWidget(), screen->start_round_button());
    // Enter on the focused start button opens question 1.
    QTest::keyClick(screen->start_round_button(), Qt::Key_Return);
    EXPECT_EQ(screen->windowTitle(), caption + "    Question 1 of 20");
    EXPECT_EQ(screen->question_label()->text(), QStringLiteral("first line of %1").arg(screen->current_word()));
    EXPECT_EQ(screen->answer_instructions_label()->text(), LevelFiveScreen::answer_instructions);
    EXPECT_FALSE(screen->memorising_list()->isVisible());
    EXPECT_TRUE(screen->submit_button()->isVisible());
    EXPECT_EQ(screen->focusWidget(), screen->answer_box());
    // The word is typed in capitals and still judged right; each of the 20 questions is worth 100
    // / 20 = 5.
    QTest::keyClicks(screen->answer_box(), quiz_word(screen->current_word()).toUpper());
    QTest::keyClick(screen->answer_box(), Qt::Key_Return);
    EXPECT_TRUE(screen->correct_image()->isVisible());
    EXPECT_FALSE(screen->incorrect_label()->isVisible());
    EXPECT_EQ(screen->score_label()->text(), "Score 5");
    EXPECT_FALSE(screen->submit_button()->isVisible());
    EXPECT_FALSE(screen->answer_instructions_label()->isVisible());
    EXPECT_TRUE(screen->answer_box()->isReadOnly());
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());

    // Back in the locked box, Enter judges nothing again and typing changes nothing.
    screen->answer_box()->setFocus();
    // The box is read-only, so the typed x is dropped. Enter and a direct submit_answer() call
    // leave the score at 5.
    QTest::keyClicks(screen->answer_box(), "x");
    QTest::keyClick(screen->answer_box(), Qt::Key_Return);
    screen->submit_answer();
    EXPECT_EQ(screen->answer_box()->text(), quiz_word(screen->current_word()).toUpper());
    EXPECT_EQ(screen->score().shown(), 5);

    // Question 2, with a trailing blank: wrong, and the right word is shown.
    QTest::keyClick(screen->continue_button(), Qt::Key_Return);
    EXPECT_FALSE(screen->correct_image()->isVisible());
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_EQ(screen->answer_box()->text(), "");
    EXPECT_FALSE(screen->answer_box()->isReadOnly());
    EXPECT_EQ(screen->windowTitle(), caption + "    Question 2 of 20");
    const int second = screen->current_word();
    // The trailing blank makes the answer wrong. The panel's index 1 is question 2, since the
    // index counts from zero.
    QTest::keyClicks(screen->answer_box(), quiz_word(second) + " ");
    click(screen->submit_button());
    EXPECT_TRUE(screen->incorrect_label()->isVisible());
    EXPECT_TRUE(screen->correct_answer_label()->isVisible());
    EXPECT_EQ(screen->correct_answer_label()->text(), quiz_word(second) + " is the correct answer.");
    EXPECT_EQ(screen->score_label()->text(), "Score 5");
    EXPECT_TRUE(panel->is_missed(1));
    click(screen->continue_button());
    EXPECT_FALSE(screen->incorrect_label()->isVisible());
    EXPECT_FALSE(screen->correct_answer_label()->isVisible());

    // The rest of round 1; then round 2 to memorise, words 51 to 60.
    std::set<int> asked = {screen->words().item_word(1), second};
    for (int k = 3; k <= 10; ++k) {
        asked.insert(screen->current_word());
        answer(screen, true);
        click(screen->continue_button());
    }
    // Word list #3 is words 41 to 60, so round one covers exactly 41 to 50.
    EXPECT_EQ(asked, (std::set<int>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50}));
    EXPECT_TRUE(screen->memorising());
    EXPECT_EQ(screen->windowTitle(), caption);
    EXPECT_FALSE(screen->question_label()->isVisible());
    EXPECT_FALSE(screen->answer_box()->isVisible());
    EXPECT_FALSE(screen->continue_button()->isVisible());
    // The score stays on show during memorising, while the question controls hide.
    EXPECT_TRUE(screen->score_label()->isVisible());
    QStringList round_two;
    for (int w = 51; w <= 60; ++w)
        round_two << quiz_word(w);
    EXPECT_EQ(listed(screen), type_in_quiz::memorising_list(round_two));
    EXPECT_EQ(screen->cycle()->question_number(), 11);
    EXPECT_EQ(screen->current_word(), screen->words().item_word(11));
    // The last ten boxes get their words only once round two's memorising starts.
    for (int i = 10; i < 20; ++i)
        EXPECT_EQ(panel->vocab_checkbox(i)->text(), quiz_word(screen->words().item_word(i + 1)));

    click(screen->start_round_button());
    EXPECT_EQ(screen->windowTitle(), caption + "    Question 11 of 20");
    asked.clear();
    int fourteenth = 0;
    for (int k = 11; k <= 20; ++k) {
        asked.insert(screen->current_word());
        if (k == 14)
            fourteenth = screen->current_word();
        // Question 14 is the only miss, so the panel flags index 13.
        answer(screen, k != 14);
        click(screen->continue_button());
    }
    EXPECT_EQ(asked, (std::set<int>{51, 52, 53, 54, 55, 56, 57, 58, 59, 60}));
    EXPECT_TRUE(panel->is_missed(13));
    EXPECT_EQ(panel->vocab_checkbox(13)->text(), quiz_word(fourteenth));

    // The Continue that shows "Game Over" has recorded the game already.
    EXPECT_TRUE(screen->game_over_label()->isVisible());
    EXPECT_FALSE(screen->answer_box()->isVisible());
    EXPECT_FALSE(screen->question_label()->isVisible());
    // 18 right answers at 5 each give 90.
    EXPECT_EQ(screen->score_label()->text(), "Score 90");
    // The record is written once, at Game Over. It starts with the player's name and ends with
    // level, list and score.
    ASSERT_EQ(log_records(log_path()).size(), 1);
    EXPECT_TRUE(log_records(log_path())[0].startsWith("\"Tess Tester\","));
    EXPECT_TRUE(log_records(log_path())[0].endsWith(",5,3,90"));
    EXPECT_EQ(t.program.state.last_score, 90);

    // The panel, Continue at left 64; ticks saved word by word, then the scores.
    click(screen->continue_button());
    ASSERT_TRUE(panel->is_showing());
    EXPECT_EQ(screen->continue_button()->x(), 64);
    EXPECT_FALSE(screen->game_over_label()->isVisible());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(panel->is_missed(i), i == 1 || i == 13) << i;
    // This ticks the missed question-14 word. Clicking the box of word 45 clears its tick, and
    // focus stays on Continue.
    click(panel->vocab_checkbox(13));
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());
    for (int i = 0; i < 10; ++i)
        if (screen->words().item_word(i + 1) == 45)
            click(panel->vocab_checkbox(i));
    EXPECT_EQ(scores_opened, 0);
    click(screen->continue_button());
    // The saved marks are the newly ticked word plus 700, which lies outside this game's words,
    // without the unticked 45. Only then is the scores screen opened, and no second record is
    // written.
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{fourteenth, 700}));
    EXPECT_EQ(scores_opened, 1);
    EXPECT_EQ(log_records(log_path()).size(), 1);
}

TEST_F(LevelFiveTest, RandomSetAsksTwoBlocksAndLeavesRightAfterGameOver)
{
    LevelFiveScreen* screen = open(0);
    EXPECT_EQ(screen->windowTitle(), "  Level Five - Type In The Answer Quiz - Random Set Of 20 Words");
    EXPECT_EQ(t.random.reseeds, 3);  // before the blocks and before each half's order
    // The random set counts from 1; index 0 is not asked.
    const auto& set = screen->words().random_set();
    const std::vector<int> asked = play_to_game_over(screen);
    // Each round asks one block in ascending order.
    EXPECT_EQ(asked, std::vector<int>(set.begin() + 1, set.end()));
    // Each block spans ten consecutive numbers, and the first starts at a number ending in 1, such
    // as 41 to 50.
    EXPECT_EQ(set[10] - set[1], 9);
    EXPECT_EQ(set[20] - set[11], 9);
    EXPECT_EQ(set[1] % 10, 1);
    EXPECT_EQ(screen->score_label()->text(), "Score 100");
    EXPECT_TRUE(log_records(log_path()).last().endsWith(",5,0,100"));
    click(screen->continue_button());
    EXPECT_EQ(scores_opened, 1);
    EXPECT_TRUE(read_marked(marks_path()).empty());
    EXPECT_EQ(log_records(log_path()).size(), 1);
}

// A game on the marked words asks the first full tens of them in rounds of
// ten, each right answer worth 100 / N; fewer than ten start no such game.
TEST_F(LevelFiveTest, MarkedWordsPlayOneRoundForEveryFullTen)
{
    struct Case {
        int marked;
        int questions;
        std::set<int> missed;
        const char* shown;
        const char* recorded;
    };
    // With 19 marked, only the first ten are asked, and one miss in ten gives 90. With 25 marked,
    // 20 are asked, and two misses give 90. With 60 marked and no misses, the screen shows 99 but
    // the record holds 100.
    const Case cases[] = {
        {10, 10, {}, "Score 100", ",5,-1,100"},
        {19, 10, {4}, "Score 90", ",5,-1,90"},
        {20, 20, {}, "Score 100", ",5,-1,100"},
        {25, 20, {3, 17}, "Score 90", ",5,-1,90"},
        {60, 60, {}, "Score 99", ",5,-1,100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marked);
        std::set<int> marked;
        std::vector<int> ascending;
        for (int i = 0; i < c.marked; ++i) {
            // The word numbers are 7, 20, 33 and so on, already ascending, so ascending[i] is the
            // i-th marked word.
            marked.insert(7 + 13 * i);
            ascending.push_back(7 + 13 * i);
        }
        t.prompt.asked.clear();
        LevelFiveScreen* screen = open(-1, marked);
        ASSERT_TRUE(screen && screen->game_started());
        // Ten or more marked words start the game without any prompt.
        EXPECT_TRUE(t.prompt.asked.empty());
        EXPECT_EQ(screen->windowTitle(), "  Level Five - Type In The Answer Quiz - Marked Words");
        EXPECT_EQ(screen->cycle()->question_count(), c.questions);
        EXPECT_TRUE(screen->frame()->item(QStringLiteral("unmark_this_menu"))->isEnabled());
        click(screen->start_round_button());
        EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Five - Type In The Answer Quiz - Marked Words    "
                                                        "Question 1 of %1")
                                             .arg(c.questions));

        // Round r asks marked words 10r - 9 to 10r, in an order drawn when it starts.
        std::vector<int> asked;
        // Sound is turned off so that the reseed count checked after the loop can only change
        // through the rounds themselves.
        t.program.state.sound_on = false;  // a praise cue would reseed
        const int reseeds_at_load = t.random.reseeds;
        for (int k = 1; k <= c.questions; ++k) {
            if (screen->memorising()) {
                QStringList round;
                // Memorising comes only at k = 1, 11, 21 and so on. For k = 11 this takes
                // ascending[10] to ascending[19], the second ten.
                for (int i = k - 1; i < k + 9; ++i)
                    round << quiz_word(ascending[static_cast<size_t>(i)]);
                EXPECT_EQ(listed(screen), type_in_quiz::memorising_list(round)) << k;
                click(screen->start_round_button());
            }
            asked.push_back(screen->current_word());
            answer(screen, c.missed.count(k) == 0);
            click(screen->continue_button());
        }
        EXPECT_EQ(t.random.reseeds, reseeds_at_load);  // later rounds carry on the sequence
        for (int r = 0; r < c.questions / 10; ++r) {
            // The rounds are compared as sets, because the order within a round is drawn at
            // random.
            std::set<int> round(asked.begin() + 10 * r, asked.begin() + 10 * r + 10);
            EXPECT_EQ(round, std::set<int>(ascending.begin() + 10 * r, ascending.begin() + 10 * r + 10)) << r;
        }
        // No box is flagged as missed in a marked-words game.
        for (int i = 0; i < 20; ++i)
            EXPECT_FALSE(screen->marking_panel()->is_missed(i));
        EXPECT_EQ(screen->score_label()->text(), c.shown);
        EXPECT_TRUE(log_records(log_path()).last().endsWith(c.recorded));
        click(screen->continue_button());
        // The panel's Continue leaves the marks file holding the same words.
        EXPECT_EQ(read_marked(marks_path()), marked);
    }
    // Each of the five cases opens the scores screen once.
    EXPECT_EQ(scores_opened, 5);
}

TEST_F(LevelFiveTest, NineMarkedWordsStartAWordListInstead)
{
    // The stale count of 12 is ignored. The screen goes by the nine words it is given, prompts the
    // player and falls back to word list #1 with 20 questions.
    t.program.state.marked_count = 12;  // as an earlier screen left it; the file holds nine
    LevelFiveScreen* screen = open(-1, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_TRUE(screen && screen->game_started());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_TRUE(t.prompt.asked[0].text.contains("at least 10 marked words"));
    EXPECT_EQ(screen->windowTitle(), "  Level Five - Type In The Answer Quiz - Word List #1");
    EXPECT_EQ(screen->cycle()->question_count(), 20);
}

TEST_F(LevelFiveTest, SoundsOnlyWhileSoundIsOnAndClosingAfterGameOverKeepsTheRecord)
{
    LevelFiveScreen* screen = open(7);
    click(screen->start_round_button());
    answer(screen, false);
    click(screen->continue_button());
    answer(screen, true);
    click(screen->continue_button());
    // Question 1 was wrong and played the error cue; question 2 was right and played a different
    // cue.
    ASSERT_EQ(t.cues.played.size(), 2u);
    EXPECT_EQ(t.cues.played[0], Cue::error);
    EXPECT_NE(t.cues.played[1], Cue::error);
    // After this sound choice, no more cues are played, so the count stays at two through question
    // 20.
    screen->frame()->select_sound(1);
    for (int k = 3; k <= 20; ++k) {
        if (screen->memorising())
            click(screen->start_round_button());
        // Only the even questions are right, ten of twenty, which gives the 50 in the record.
        answer(screen, k % 2 == 0);
        click(screen->continue_button());
    }
    EXPECT_EQ(t.cues.played.size(), 2u);
    ASSERT_TRUE(screen->game_over_label()->isVisible());
    // Closing after Game Over says goodbye once, opens no scores screen and keeps the single
    // record.
    screen->close();
    EXPECT_EQ(goodbyes, 1);
    EXPECT_EQ(scores_opened, 0);
    ASSERT_EQ(log_records(log_path()).size(), 1);
    EXPECT_TRUE(log_records(log_path())[0].endsWith(",5,7,50"));
}

TEST_F(LevelFiveTest, AGameLeftBeforeGameOverRecordsNothing)
{
    LevelFiveScreen* screen = open(2);
    // The first game, played to the end, writes one record.
    const std::vector<int> asked = play_to_game_over(screen, {});
    EXPECT_EQ(asked.size(), 20u);
    ASSERT_EQ(log_records(log_path()).size(), 1);

    LevelFiveScreen* again = open(2);
    click(again->start_round_button());
    answer(again, true);
    click(again->continue_button());
    // Choosing the level again replaces the unfinished game with a fresh screen, which starts at
    // question 1 in memorising with a score of 0. No record is added.
    again->frame()->select_level(5);  // a new game: the one on screen is dropped
    auto* fresh = qobject_cast<LevelFiveScreen*>(screens.current_screen());
    ASSERT_TRUE(fresh && fresh != again);
    EXPECT_TRUE(fresh->memorising());
    EXPECT_EQ(fresh->cycle()->question_number(), 1);
    EXPECT_EQ(fresh->score().value(), 0.0f);
    EXPECT_EQ(log_records(log_path()).size(), 1);
}

TEST_F(LevelFiveTest, ControlsStandInTheirPlacesWithTheirLook)
{
    LevelFiveScreen* screen = open(1);
    ASSERT_TRUE(screen && screen->game_started());
    const QColor white(255, 255, 255), yellow(255, 255, 0), red(255, 0, 0);
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString sans = QStringLiteral("MS Sans Serif");
    // Each entry gives the object name, its geometry as left, top, width and height, the font
    // family and point size, a flag, the text colour, and the expected text where one is given.
    expect_controls_look(screen, {
        {"instructions_label", {40, 37, 385, 148}, comic, 12, false, yellow, LevelFiveScreen::memorising_instructions},
        {"memorising_list", {464, 42, 129, 232}, comic, 12, false, white},
        {"start_round_button", {40, 181, 65, 25}, sans, 9.75, false, QColor(), "Continue"},
        {"question_label", {40, 37, 553, 166}, comic, 12, false, white},
        {"answer_instructions_label", {40, 220, 441, 25}, comic, 12, false, yellow, LevelFiveScreen::answer_instructions},
        {"answer_box", {64, 253, 121, 27}, comic, 9.75, true, white},
        {"submit_button", {192, 254, 45, 25}, sans, 9.75, false, QColor(), "OK"},
        {"correct_image", {32, 245, 32, 32}, "", 0, false, QColor()},
        {"incorrect_label", {40, 248, 25, 30}, "Arial", 21.75, false, red, "X"},
        {"correct_answer_label", {192, 253, 257, 25}, comic, 12, false, yellow},
        {"score_label", {526, 253, 89, 25}, comic, 12, false, yellow},
        {"continue_button", {454, 254, 65, 25}, sans, 9.75, false, QColor(), "Continue"},
        {"game_over_label", {176, 128, 295, 73}, comic, 36, true, white, "Game Over"},
        {"instructions_marking_label", {56, 40, 145, 185}, comic, 9.75, true, yellow,
         MarkingPanel::instructions_text(MarkingPanel::Instructions::quiz)},
        {"word_list_picture_container", {232, 32, 337, 249}, "", 0, false, QColor()},
    });
    // The whole window must keep this fixed size.
    EXPECT_EQ(screen->size(), QSize(632, 339));
}

}  // namespace
