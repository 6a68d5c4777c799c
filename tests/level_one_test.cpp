/*
 * Drives Level One, the multiple-choice quiz, through the real screen. Each test opens a game with
 * the fixture's open(subject, marks): subject 1 and up is a word list, 0 a random set and -1 the
 * marked words. It then clicks options and Continue and checks the labels, the score log, the
 * marks file and the fixture's counters. answer() picks a button from the bank's right choice for
 * the current word, and play_to_game_over() walks every question in order. After "Game Over" the
 * first Continue writes the record and, on a word list, shows the marking panel; the next Continue
 * saves the ticks and opens the scores screen.
 */
#include "gui/levels/level_one_screen.h"

#include "gui/common/focus_box.h"
#include "gui/levels/answer_options.h"

#include "core/players/player_files.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "support/control_look.h"
#include "support/level_screen_fixture.h"
#include "gui/words/marking_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace level_files;

// The fixture is built for LevelOneScreen at level 1; each helper keeps the order the screen
// needs, an answer before each Continue.
class LevelOneTest : public LevelScreenFixture<LevelOneScreen, 1> {
protected:
    // Picks the right choice, or a wrong one.
    void answer(LevelOneScreen* screen, bool right)
    {
        // right_choice_of counts choices from 1, so the right button index is rc - 1.
        const int rc = right_choice_of(screen->current_word());
        // rc % 5 is the index of the choice after the right one, wrapping from choice 5 to button
        // 0, so it never equals rc - 1. Example: rc 2 gives button 1 when right and button 2
        // (choice 3) when wrong.
        const int pick = right ? rc - 1 : rc % 5;
        click(screen->options()->button(pick));
    }
    // Answers every question (wrong on the numbers in `missed`) and stops on "Game Over".
    void play_to_game_over(LevelOneScreen* screen, const std::set<int>& missed = {})
    {
        // Questions are numbered from 1, so missed = {1} misses only the first; the assert stops
        // the walk if the screen skips or repeats a question.
        const int count = screen->cycle()->question_count();
        for (int k = 1; k <= count; ++k) {
            ASSERT_EQ(screen->cycle()->question_number(), k);
            answer(screen, missed.count(k) == 0);
            click(screen->continue_button());
        }
        ASSERT_TRUE(screen->game_over_label()->isVisible());
    }
};

TEST_F(LevelOneTest, WholeGameOnWordListWithTheMouse)
{
    // Word list 1 with words 3 and 500 given as marked: word 3 lies in this game's list, word 500
    // does not.
    QPointer<LevelOneScreen> screen = open(1, {3, 500});
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level One  Quiz - Multiple-Choice - Word List #1    Question 1 of 20"));
    EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word1 (n.)"));
    EXPECT_EQ(screen->question_label()->text(), QStringLiteral("Word1 most nearly means:"));
    EXPECT_EQ(screen->options()->button(2)->text(), QStringLiteral("meaning 3 of 1"));
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_FALSE(screen->score_label()->isVisible());
    // No screen switch is pending once the game has started.
    EXPECT_FALSE(t.program.state.switching_screens);

    // Question 1, right (choice 1): the check mark 9 pixels above the option, no X.
    answer(screen, true);
    EXPECT_TRUE(screen->options()->check_mark()->isVisible());
    // Option 0 stands at y 96 and options are 32 pixels apart; a right pick puts the check 9
    // pixels above its option.
    EXPECT_EQ(screen->options()->check_mark()->pos(), QPoint(34, 96 - 9));
    EXPECT_FALSE(screen->options()->cross()->isVisible());
    EXPECT_EQ(screen->definition_box()->toPlainText(), QStringLiteral("first line of 1  second line of 1"));
    // 100 points over 20 questions makes each right answer worth 5.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 5"));
    EXPECT_TRUE(screen->continue_button()->isVisible());
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());
    for (int i = 0; i < AnswerOptions::count; ++i) {
        EXPECT_FALSE(screen->options()->button(i)->isEnabled());
        EXPECT_FALSE(screen->options()->button(i)->isChecked());
    }
    // A second click counts nothing.
    click(screen->options()->button(0));
    // The options are disabled after the first pick, so this click neither adds to the score nor
    // moves any mark.
    EXPECT_EQ(screen->score().shown(), 5);

    QTest::keyClick(screen->continue_button(), Qt::Key_Return);  // Enter continues as a click does
    EXPECT_FALSE(screen->definition_box()->isVisible());
    EXPECT_FALSE(screen->options()->check_mark()->isVisible());
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level One  Quiz - Multiple-Choice - Word List #1    Question 2 of 20"));
    EXPECT_EQ(screen->current_word(), 2);
    EXPECT_TRUE(screen->options()->button(0)->isEnabled());

    // Question 2 (right choice 2), wrong pick of choice 3: X 8 above the pick, check 8 above the right one.
    answer(screen, false);
    // Choice 3 is button 2 at y 96 + 2 x 32 = 160 and the right choice is button 1 at 128; on a
    // wrong pick both marks sit 8 pixels above their options.
    EXPECT_EQ(screen->options()->cross()->pos(), QPoint(42, 160 - 8));
    EXPECT_EQ(screen->options()->check_mark()->pos(), QPoint(34, 128 - 8));
    EXPECT_TRUE(screen->options()->cross()->isVisible());
    // A wrong answer leaves the score at 5.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 5"));
    EXPECT_TRUE(screen->definition_box()->isVisible());
    click(screen->continue_button());

    // Questions 3 to 20 are right except question 7, so with question 2 missed the game ends at 18
    // x 5 = 90.
    for (int k = 3; k <= 20; ++k) {
        answer(screen, k != 7);
        click(screen->continue_button());
    }
    // "Game Over": the question is gone, the score stays, nothing recorded yet.
    EXPECT_TRUE(screen->game_over_label()->isVisible());
    EXPECT_FALSE(screen->word_label()->isVisible());
    EXPECT_FALSE(screen->question_label()->isVisible());
    EXPECT_FALSE(screen->options()->button(0)->isVisible());
    EXPECT_TRUE(screen->score_label()->isVisible());
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 90"));
    // The log stays empty until the Continue after "Game Over".
    EXPECT_TRUE(log_records(log_path()).isEmpty());

    // The record, then the panel: the words in list order, ticked where marked, missed ones red.
    t.program.state.last_score_not_logged = true;  // as an earlier game that could not be saved left it
    // The fixture sets this flag directly before the record is written.
    click(screen->continue_button());
    ASSERT_EQ(log_records(log_path()).size(), 1);
    // The record ends with level, subject and score: level 1, word list 1, 90.
    EXPECT_TRUE(log_records(log_path())[0].endsWith(QStringLiteral(",1,1,90")));
    EXPECT_EQ(t.program.state.last_score, 90);
    // A record that is written clears the flag the failed earlier save left set.
    EXPECT_FALSE(t.program.state.last_score_not_logged);
    MarkingPanel* panel = screen->marking_panel();
    ASSERT_TRUE(panel->is_showing());
    EXPECT_TRUE(panel->instructions_marking_label()->isVisible());
    EXPECT_FALSE(screen->game_over_label()->isVisible());
    EXPECT_TRUE(screen->score_label()->isVisible());
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(panel->vocab_checkbox(i)->text(), QStringLiteral("word%1").arg(i + 1));
        // Indices 1 and 6 are words 2 and 7, the two missed questions; only index 2 (word 3)
        // starts ticked, from the marks given at open.
        EXPECT_EQ(panel->is_missed(i), i == 1 || i == 6) << i;
        EXPECT_EQ(panel->vocab_checkbox(i)->isChecked(), i == 2) << i;
    }
    // The scores screen waits until the panel's Continue.
    EXPECT_EQ(scores_opened, 0);

    // Tick word 1, clear word 3; each click hands the focus to Continue.
    screen->focus_box()->setFocus();
    // Focus was moved to the focus box first, so the check below proves that the checkbox click
    // hands it back to Continue.
    click(panel->vocab_checkbox(0));
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());
    click(panel->vocab_checkbox(2));
    click(screen->continue_button());

    // Word 1 was ticked and word 3 cleared; word 500, outside this list, keeps its mark.
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{1, 500}));
    EXPECT_EQ(t.program.state.marked_count, 2);
    EXPECT_EQ(scores_opened, 1);
    EXPECT_EQ(goodbyes, 0);
    EXPECT_EQ(log_records(log_path()).size(), 1);
    // qWait(0) runs the event loop once and the flush runs any pending deferred deletes, so a
    // screen closed with deleteLater is destroyed and the QPointer reads null.
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

// Every control where the screen puts it at load (pixels inside the area below
// the menu bar), with its font and the colour of its text.
TEST_F(LevelOneTest, ControlsStandInTheirPlacesWithTheirLook)
{
    // Subject 1 with no marks given.
    LevelOneScreen* screen = open(1);
    ASSERT_TRUE(screen && screen->game_started());
    const QColor white(255, 255, 255), yellow(255, 255, 0), red(255, 0, 0);
    const QString comic = QStringLiteral("Comic Sans MS");
    const QString arial = QStringLiteral("Arial");
    std::vector<ControlLook> cases = {
        {"word_label", {40, 32, 281, 25}, comic, 12, false, yellow, "word1 (n.)"},
        {"question_label", {40, 64, 569, 25}, comic, 12, false, white, "Word1 most nearly means:"},
        {"definition_box", {352, 40, 249, 241}, comic, 9.75, false, white, ""},
        {"correct_image", {34, 200, 32, 32}, "", 0, false, QColor(), QString()},
        {"incorrect_label", {42, 240, 25, 30}, arial, 21.75, false, red, "X"},
        {"continue_button", {64, 260, 65, 25}, arial, 9.75, false, QColor(), "Continue"},
        {"score_label", {136, 260, 97, 25}, comic, 12, false, yellow, QString()},
        {"game_over_label", {32, 104, 577, 73}, comic, 36, true, white, "Game Over"},
        {"focus_box", {37, 272, 6, 25}, "", 0, false, QColor(), QString()},
        {"instructions_marking_label", {56, 40, 145, 185}, comic, 9.75, true, yellow,
         MarkingPanel::instructions_text(MarkingPanel::Instructions::quiz)},
        {"word_list_picture_container", {232, 32, 337, 249}, "", 0, false, QColor(), QString()},
        {"vocab_checkbox_0", {16, 8, 137, 18}, comic, 9.75, false, white, "word1"},
        {"vocab_checkbox_9", {16, 224, 137, 18}, comic, 9.75, false, white, "vocabularyword"},
        {"vocab_checkbox_10", {192, 8, 137, 18}, comic, 9.75, false, white, "vocabularyword"},
        {"vocab_checkbox_19", {192, 224, 137, 18}, comic, 9.75, false, white, "vocabularyword"},
    };
    // The five options stand 32 pixels apart from y 96, bold, with the meanings of word 1 in
    // order.
    for (int i = 0; i < 5; ++i)
        cases.push_back({QStringLiteral("option_button_%1").arg(i), {64, 96 + 32 * i, 400, 23}, comic, 9.75,
                         true, white, QStringLiteral("meaning %1 of 1").arg(i + 1)});
    expect_controls_look(screen, cases);
    // Continue draws its button face in white.
    EXPECT_EQ(screen->continue_button()->palette().color(QPalette::Button), white);
    EXPECT_EQ(screen->game_over_label()->alignment(), Qt::AlignCenter);
    // The whole screen is 640 by 339 pixels.
    EXPECT_EQ(screen->size(), QSize(640, 339));
    // Only the question shows at load.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             screen->definition_box(), screen->options()->check_mark(), screen->options()->cross(),
             screen->continue_button(), screen->score_label(), screen->game_over_label(),
             screen->marking_panel()->instructions_marking_label(), screen->marking_panel()->word_list_picture_container()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

TEST_F(LevelOneTest, RandomSetLeavesForTheScoresScreenRightAfterTheRecord)
{
    // r = 0.5 draws block 43 (words 421..430), r = 0.1 block 9 (words 81..90).
    LevelOneScreen* screen = open(0);
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("  Level One  Quiz - Multiple-Choice - Random Set Of 20 Words    Question 1 of 20"));
    EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word421 (n.)"));
    // The random set draws from the fixture's random source, which is reseeded at least once.
    EXPECT_GE(t.random.reseeds, 1);
    play_to_game_over(screen);
    // Item 11 holds word 81, the first word of the second drawn block.
    EXPECT_EQ(screen->words().item_word(11), 81);
    click(screen->continue_button());
    const QStringList records = log_records(log_path());
    ASSERT_EQ(records.size(), 1);
    // Subject 0 marks a random set, and 20 right answers give 100.
    EXPECT_TRUE(records[0].endsWith(QStringLiteral(",1,0,100")));
    EXPECT_EQ(scores_opened, 1);
    // A random set shows no panel: the single Continue records, opens the scores screen and hides
    // this one.
    EXPECT_FALSE(screen->isVisible());
    // No marks were given, and none are written.
    EXPECT_EQ(read_marked(marks_path()), std::set<int>{});
}

TEST_F(LevelOneTest, MarkedWordsScoreInFractions)
{
    // Each right answer is worth 100 divided by the count of marked words. Six words give 16.67
    // each, whose sum shows as 99 but records as 100. Seven words show 100. Three words with
    // question 2 missed give 66.67, shown as 66 and recorded as 67.
    const MarkedWordsCase cases[] = {
        {{5, 9, 13, 200, 640, 840}, {}, "Score 99", ",1,-1,100"},
        {{5, 9, 13, 200, 640, 700, 840}, {}, "Score 100", ",1,-1,100"},
        {{10, 20, 30}, {2}, "Score 66", ",1,-1,67"},
    };
    for (const MarkedWordsCase& c : cases) {
        // The marked words are played in ascending order, one question each, so the count in the
        // title is the number of marks.
        LevelOneScreen* screen = open(-1, c.marked);
        const int count = static_cast<int>(c.marked.size());
        EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level One  Quiz - Multiple-Choice - Marked Words    Question 1 of %1").arg(count));
        EXPECT_EQ(screen->current_word(), *c.marked.begin());
        play_to_game_over(screen, c.missed);
        EXPECT_EQ(screen->score_label()->text(), c.shown);
        click(screen->continue_button());
        EXPECT_TRUE(log_records(log_path()).last().endsWith(c.recorded)) << c.recorded.toStdString();
        // No panel on the marked words: nothing painted, the marks file as it was.
        EXPECT_EQ(read_marked(marks_path()), c.marked);
    }
    // Three games make three records and open the scores screen three times.
    EXPECT_EQ(log_records(log_path()).size(), 3);
    EXPECT_EQ(scores_opened, 3);
}

TEST_F(LevelOneTest, SoundCuesOnlyWhileSoundIsOn)
{
    // Word list 2, no marks.
    LevelOneScreen* screen = open(2);
    answer(screen, false);
    EXPECT_TRUE(screen->score_label()->isVisible());
    // The score label shows after a wrong first answer too, at 0.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 0"));
    click(screen->continue_button());
    answer(screen, true);
    click(screen->continue_button());
    // One cue per answer while sound is on: error for the wrong one, and another cue, not music,
    // for the right one.
    ASSERT_EQ(t.cues.played.size(), 2u);
    EXPECT_EQ(t.cues.played[0], Cue::error);
    EXPECT_NE(t.cues.played[1], Cue::error);
    EXPECT_NE(t.cues.played[1], Cue::music);

    // After sound item 1 is selected, the next two answers add no cue.
    screen->frame()->select_sound(1);
    answer(screen, true);
    click(screen->continue_button());
    answer(screen, false);
    EXPECT_EQ(t.cues.played.size(), 2u);
}

TEST_F(LevelOneTest, AbandonedGamesRecordNothing)
{
    // Word list 3 is words 41 to 60; seven questions are answered before the game is left.
    LevelOneScreen* screen = open(3);
    for (int k = 1; k <= 7; ++k) {
        answer(screen, true);
        click(screen->continue_button());
    }
    // Level > Level One: a new game at question 1 with the score at 0.
    screen->frame()->select_level(1);
    // Selecting the level replaces the screen with a new one rather than resetting this one.
    auto* again = qobject_cast<LevelOneScreen*>(screens.current_screen());
    ASSERT_TRUE(again && again != screen);
    EXPECT_EQ(again->cycle()->question_number(), 1);
    EXPECT_EQ(again->score().value(), 0.0f);
    // The subject is kept, so the new game starts again at word 41, the first of list 3.
    EXPECT_EQ(again->current_word(), 41);
    EXPECT_FALSE(again->score_label()->isVisible());

    // Closing the window after "Game Over" (before the record) records nothing either.
    play_to_game_over(again);
    // Closing counts one goodbye; with no Continue after "Game Over", nothing is recorded and no
    // scores screen opens.
    again->close();
    EXPECT_EQ(goodbyes, 1);
    EXPECT_TRUE(log_records(log_path()).isEmpty());
    EXPECT_EQ(scores_opened, 0);
}

TEST_F(LevelOneTest, UnmarkThisWordWritesAtOnceAndTheGameGoesOn)
{
    // A game on the marked words enables Unmark This Word from the start.
    LevelOneScreen* screen = open(-1, {4, 8, 15, 16, 23, 42});
    ASSERT_TRUE(screen->frame()->item(QStringLiteral("unmark_this_menu"))->isEnabled());
    for (int k = 1; k <= 3; ++k) {
        answer(screen, true);
        click(screen->continue_button());
    }
    // Three questions answered, so the fourth marked word, 16, is on screen.
    EXPECT_EQ(screen->current_word(), 16);
    screen->frame()->item(QStringLiteral("unmark_this_menu"))->trigger();
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{4, 8, 15, 23, 42}));
    // A second trigger on the same word finds nothing more to remove, and the file stays the same.
    screen->frame()->item(QStringLiteral("unmark_this_menu"))->trigger();
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{4, 8, 15, 23, 42}));
    // The marks file loses word 16, but marked_count in the program state stays 6.
    EXPECT_EQ(t.program.state.marked_count, 6);
    answer(screen, true);
    click(screen->continue_button());
    // The game keeps its own list: question 5 is word 23 and the count stays 6.
    EXPECT_EQ(screen->current_word(), 23);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level One  Quiz - Multiple-Choice - Marked Words    Question 5 of 6"));
}

TEST_F(LevelOneTest, UnmarkAllWordsStartsAgainWithNoMarks)
{
    // Word list 5 with words 7, 90 and 91 given as marked.
    LevelOneScreen* screen = open(5, {7, 90, 91});
    answer(screen, true);
    click(screen->continue_button());
    screen->frame()->item(QStringLiteral("unmark_menu"))->trigger();
    EXPECT_EQ(read_marked(marks_path()), std::set<int>{});
    QFile file(marks_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is rewritten as 840 lines of "0" ending in CRLF, one line per word.
    EXPECT_EQ(file.readAll(), QByteArray("0\r\n").repeated(840));
    EXPECT_EQ(t.program.state.marked_count, 0);
    // Unmark All Words opens a new screen in place of this one.
    auto* again = qobject_cast<LevelOneScreen*>(screens.current_screen());
    ASSERT_TRUE(again && again != screen);
    EXPECT_EQ(again->cycle()->question_number(), 1);
    EXPECT_EQ(again->score().value(), 0.0f);
    // With no marks the Marked Words subject is disabled.
    EXPECT_FALSE(again->frame()->item(QStringLiteral("marked_menu"))->isEnabled());
    EXPECT_EQ(goodbyes, 0);
    // The replaced game writes no record and says no goodbye.
    EXPECT_TRUE(log_records(log_path()).isEmpty());
}

// Too few marked words (none left for Level One): the player is told and the
// same level starts on word list 1.
TEST_F(LevelOneTest, TooFewMarkedWordsFallBackToWordListOne)
{
    t.program.state.marked_count = 4;  // the count an earlier screen left; the file holds none
    LevelOneScreen* screen = open(-1, {});
    ASSERT_TRUE(screen->game_started());
    // Exactly one prompt tells of the fallback.
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_TRUE(t.prompt.asked[0].text.contains(QStringLiteral("no marked words")));
    EXPECT_TRUE(t.prompt.asked[0].text.contains(QStringLiteral("Word List #1")));
    // The subject moves to word list 1 both in the state and on the Subject menu.
    EXPECT_EQ(t.program.state.current_subject, 1);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level One  Quiz - Multiple-Choice - Word List #1    Question 1 of 20"));
    EXPECT_TRUE(screen->frame()->subject_item(1)->isChecked());
    EXPECT_FALSE(screen->frame()->subject_item(-1)->isChecked());
    // Unmark This Word is disabled, since the game no longer runs on the marked words.
    EXPECT_FALSE(screen->frame()->item(QStringLiteral("unmark_this_menu"))->isEnabled());

    // Unmark All Words while the marked words are the subject lands on the same fallback.
    LevelOneScreen* marked = open(-1, {12});
    // Unmark All Words leaves no marked words, so the new game falls back to list 1 as well.
    marked->frame()->item(QStringLiteral("unmark_menu"))->trigger();
    auto* again = qobject_cast<LevelOneScreen*>(screens.current_screen());
    ASSERT_TRUE(again && again->game_started());
    EXPECT_EQ(t.program.state.current_subject, 1);
    // The fallback is a word-list game of 20 questions.
    EXPECT_EQ(again->cycle()->question_count(), 20);
}

TEST_F(LevelOneTest, FilesThatCannotBeWrittenAreToldAndLoseNothing)
{
    LevelOneScreen* screen = open(1, {2});
    // One miss in 20 gives 19 x 5 = 95; word 2 was given as marked.
    play_to_game_over(screen, {1});

    // The score log cannot be written (a name that makes no file): Retry, then go on without it.
    const QString name = t.program.state.player_name;
    // While this name is set, writing the log and the marks both fail, as the prompts below show.
    t.program.state.player_name = QStringLiteral("no/such/player");
    // Retry writes the log again, which fails again and asks a second time; Cancel then gives up,
    // so two prompts are asked.
    t.prompt.answers = {QMessageBox::Retry, QMessageBox::Cancel};
    click(screen->continue_button());
    ASSERT_EQ(t.prompt.asked.size(), 2u);
    EXPECT_EQ(t.prompt.asked[0].title, QStringLiteral("Score Not Saved"));
    EXPECT_TRUE(t.prompt.asked[0].text.contains(QStringLiteral("this score of 95")));
    EXPECT_TRUE(log_records(log_path()).isEmpty());
    // The unsaved score stays in the state with the flag set, and a later record that succeeds
    // clears it, as the first test shows.
    EXPECT_TRUE(t.program.state.last_score_not_logged);
    EXPECT_EQ(t.program.state.last_score, 95);
    // The panel still shows after the log write fails.
    ASSERT_TRUE(screen->marking_panel()->is_showing());

    // The marks cannot be saved: the player is told and stays on the panel with his ticks.
    click(screen->marking_panel()->vocab_checkbox(5));
    // Index 5 is word 6. The "Marks Not Saved" warning is the third prompt, after the two about
    // the log.
    click(screen->continue_button());
    ASSERT_EQ(t.prompt.asked.size(), 3u);
    EXPECT_EQ(t.prompt.asked[2].title, QStringLiteral("Marks Not Saved"));
    EXPECT_EQ(t.prompt.asked[2].icon, QMessageBox::Warning);
    EXPECT_TRUE(screen->marking_panel()->is_showing());
    EXPECT_TRUE(screen->marking_panel()->vocab_checkbox(5)->isChecked());
    // The file keeps its old marks and the scores screen stays closed.
    EXPECT_EQ(read_marked(marks_path()), std::set<int>{2});
    EXPECT_EQ(scores_opened, 0);

    // Once the file can be written, the next Continue saves and leaves.
    t.program.state.player_name = name;
    // With the name restored, the ticks still on the panel are saved and the screen leaves.
    click(screen->continue_button());
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{2, 6}));
    EXPECT_EQ(scores_opened, 1);
}

TEST_F(LevelOneTest, UnmarkCommandsThatCannotSaveChangeNothing)
{
    // Two marked words make each right answer worth 50.
    LevelOneScreen* screen = open(-1, {9, 10});
    answer(screen, true);
    // This name makes both unmark commands fail to write.
    t.program.state.player_name = QStringLiteral("no/such/player");
    screen->frame()->item(QStringLiteral("unmark_this_menu"))->trigger();
    screen->frame()->item(QStringLiteral("unmark_menu"))->trigger();
    // Each failing command asks one prompt.
    ASSERT_EQ(t.prompt.asked.size(), 2u);
    EXPECT_EQ(t.prompt.asked[0].title, QStringLiteral("Marked Words"));
    // The marks in memory still agree with the file, and the game goes on.
    EXPECT_EQ(t.program.state.word_marks[9], 1);
    EXPECT_EQ(t.program.state.word_marks[10], 1);
    EXPECT_EQ(t.program.state.marked_count, 2);
    // The game goes on in the same screen; no restart follows a failed Unmark All.
    EXPECT_EQ(screens.current_screen(), screen);
    EXPECT_EQ(screen->score().shown(), 50);
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{9, 10}));
}

TEST_F(LevelOneTest, ShortWordBankStartsNoGameOnWordsItLacksAndSaysSoOnce)
{
    // Word list 2 is words 21 to 40.
    const std::pair<int, const char*> cases[] = {
        {30, "10 of the 20 words of this game are missing"},
        {39, "1 of the 20 words of this game is missing"},
    };
    // `records` is the number of words written to the bank, and list 2 needs words 21 to 40. With
    // 30 records words 31 to 40 are missing (ten); with 39, word 40 alone is missing (one).
    for (const auto& [records, lacking_words] : cases) {
        SCOPED_TRACE(records);
        write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")), records);
        t.prompt.asked.clear();
        LevelOneScreen* lacking = open(2);
        // The game does not start, and only the note about the load problem shows.
        EXPECT_FALSE(lacking->game_started());
        EXPECT_TRUE(lacking->load_problem_label()->isVisible());
        ASSERT_EQ(t.prompt.asked.size(), 1u);
        EXPECT_EQ(t.prompt.asked[0].title, QStringLiteral("Game Not Started"));
        EXPECT_TRUE(t.prompt.asked[0].text.contains(QString::fromLatin1(lacking_words))) << t.prompt.asked[0].text.toStdString();
        // The prompt gives the full bank size, 844 words.
        EXPECT_TRUE(t.prompt.asked[0].text.contains(QStringLiteral("holds only %1 of its 844 words").arg(records)));
    }

    t.prompt.asked.clear();
    // The bank still holds 39 records from the last case, so list 1 is whole and the game starts,
    // but a single "Word Bank" prompt still tells of the short bank.
    LevelOneScreen* whole = open(1);  // words 1 to 20 are all there: the game goes on
    EXPECT_TRUE(whole->game_started());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].title, QStringLiteral("Word Bank"));
}

TEST_F(LevelOneTest, MissingWordBankStartsNoGame)
{
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    LevelOneScreen* screen = open(1);
    EXPECT_FALSE(screen->game_started());
    EXPECT_TRUE(screen->load_problem_label()->isVisible());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_FALSE(screen->options()->button(0)->isVisible());
    // Calling the handlers directly on a game that never started records nothing.
    screen->option_clicked(0);
    screen->continue_clicked();
    EXPECT_TRUE(log_records(log_path()).isEmpty());
}

}  // namespace
