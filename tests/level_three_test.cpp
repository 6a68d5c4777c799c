// Level Three played through the real screen, offscreen: the instructions,
// Show Answer, the six grades and their arithmetic, the red words on the
// marking panel, the record, and no sound.
#include "gui/levels/level_three_screen.h"
#include "gui/common/focus_mark.h"

#include "app/screen_registry.h"
#include "gui/levels/level_two_screen.h"
#include "gui/frame/screen_frame.h"
#include "gui/words/marking_panel.h"
#include "support/level_screen_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace level_files;

// The fixture is built for LevelThreeScreen at level 3.
class LevelThreeTest : public LevelScreenFixture<LevelThreeScreen, 3> {
protected:
    // Grades every card with grade_of(k) and stops on "Game Over".
    void play_to_game_over(LevelThreeScreen* screen, const std::function<int(int)>& grade_of)
    {
        // The instructions show only at the start of a game; closing them first is what makes Show
        // Answer reachable.
        if (screen->instructions_box()->isVisible())
            click(screen->close_instructions_button());
        const int count = screen->cycle()->question_count();
        for (int k = 1; k <= count; ++k) {
            ASSERT_EQ(screen->cycle()->question_number(), k);
            // Each card needs Show Answer, then a grade, then Continue, in that order.
            click(screen->show_answer_button());
            click(screen->grade_option(grade_of(k)));
            click(screen->continue_button());
        }
        ASSERT_TRUE(screen->game_over_label()->isVisible());
    }
    static bool shows(QWidget* control) { return control->isVisible(); }
};

TEST_F(LevelThreeTest, WholeGameOnWordListWithTheMouse)
{
    // The marks file is read only for a game on the marked words: the panel
    // shows the marks the program holds (word 44), not those of the file
    // (word 45), and its save writes what it shows.
    t.program.state.word_marks[44] = 1;
    // Word list 3 with word 45 given to the marks file, while the program's memory holds word 44.
    LevelThreeScreen* screen = open(3, {45});
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Three - Flip Cards - Word List #3    Question 1 of 20"));

    // The instructions open the game; their Continue shows the first card.
    EXPECT_TRUE(shows(screen->instructions_box()));
    // The box shows the same text that the static instructions() returns.
    EXPECT_EQ(screen->instructions_box()->toPlainText(), LevelThreeScreen::instructions());
    EXPECT_EQ(screen->focusWidget(), screen->close_instructions_button());
    EXPECT_FALSE(shows(screen->show_answer_button()));
    click(screen->close_instructions_button());
    EXPECT_FALSE(shows(screen->instructions_box()));
    EXPECT_FALSE(shows(screen->close_instructions_button()));
    EXPECT_TRUE(shows(screen->show_answer_button()));
    EXPECT_EQ(screen->focusWidget(), screen->show_answer_button());
    // List 3 starts at word 41.
    EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word41 (n.)"));
    EXPECT_FALSE(shows(screen->definition_box()));
    EXPECT_FALSE(shows(screen->score_yourself_label()));

    // Card after card: the answer with the lines run together, then the grade.
    const int grades[20] = {5, 4, 3, 5, 5, 0, 5, 5, 5, 1, 5, 5, 5, 5, 2, 5, 5, 5, 4, 5};
    int total = 0;
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        const int word = 40 + k;
        EXPECT_EQ(screen->current_word(), word);
        EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word%1 (n.)").arg(word));
        EXPECT_EQ(screen->windowTitle(),
                  QStringLiteral("  Level Three - Flip Cards - Word List #3    Question %1 of 20").arg(k));
        EXPECT_FALSE(shows(screen->continue_button()));
        click(screen->show_answer_button());
        EXPECT_FALSE(shows(screen->show_answer_button()));
        // The two lines of a definition run together with nothing between them.
        EXPECT_EQ(screen->definition_box()->toPlainText(),
                  QStringLiteral("first line of %1second line of %1").arg(word));
        EXPECT_TRUE(shows(screen->definition_box()));
        EXPECT_TRUE(shows(screen->score_yourself_label()));
        // All six grades show, none of them chosen.
        for (int g = 0; g < flip_card_grades::count; ++g) {
            EXPECT_TRUE(shows(screen->grade_option(g)));
            EXPECT_FALSE(screen->grade_option(g)->isChecked());
        }
        click(screen->grade_option(grades[k - 1]));
        total += grades[k - 1];
        EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score %1").arg(total));
        EXPECT_TRUE(shows(screen->score_label()));
        EXPECT_FALSE(shows(screen->score_yourself_label()));
        EXPECT_FALSE(shows(screen->grade_option(0)));
        EXPECT_TRUE(shows(screen->definition_box()));  // until Continue
        EXPECT_EQ(screen->focusWidget(), screen->continue_button());
        screen->grade_clicked(5);  // a card is graded once
        EXPECT_EQ(screen->score().shown(), total);
        click(screen->continue_button());
        EXPECT_FALSE(shows(screen->definition_box()));
    }
    EXPECT_EQ(total, 84);
    EXPECT_TRUE(shows(screen->game_over_label()));
    EXPECT_EQ(screen->game_over_label()->text(), QStringLiteral("Game Over"));
    EXPECT_FALSE(shows(screen->word_label()));
    EXPECT_TRUE(records().isEmpty());

    click(screen->continue_button());
    ASSERT_EQ(records().size(), 1);
    // Level 3, word list 3, score 84.
    EXPECT_TRUE(records()[0].endsWith(QStringLiteral(",3,3,84")));
    EXPECT_EQ(t.program.state.current_level, 3);
    MarkingPanel* panel = screen->marking_panel();
    ASSERT_TRUE(panel->is_showing());
    // Continue stays in its place at load while the panel shows.
    EXPECT_EQ(screen->continue_button()->pos(), QPoint(50, 264));
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(panel->vocab_checkbox(i)->text(), QStringLiteral("word%1").arg(41 + i));
        // A grade below 4 counts as missed: cards 3, 6, 10 and 15, with grades 3, 0, 1 and 2.
        EXPECT_EQ(panel->is_missed(i), grades[i] < 4) << i;
        // Only index 3, word 44 from the program's memory, starts ticked; word 45 from the file
        // does not.
        EXPECT_EQ(panel->vocab_checkbox(i)->isChecked(), i == 3) << i;
    }
    click(panel->vocab_checkbox(0));
    click(screen->continue_button());
    // Word 41 is ticked, word 44 kept, and word 45 dropped, since the save writes the panel's
    // marks.
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{41, 44}));
    EXPECT_EQ(scores_opened, 1);
    EXPECT_TRUE(t.cues.played.empty());  // Level Three plays no sound
}

TEST_F(LevelThreeTest, WholeGameWithTheKeyboard)
{
    LevelThreeScreen* screen = open(0);
    // The window must be active for keyboard focus to be real.
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    const auto focused = [] { return QApplication::focusWidget(); };
    ASSERT_EQ(focused(), screen->close_instructions_button());
    QTest::keyClick(focused(), Qt::Key_Return);
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(focused(), screen->show_answer_button());
        // Return on odd cards and Space on even ones both press Show Answer.
        QTest::keyClick(focused(), k % 2 ? Qt::Key_Return : Qt::Key_Space);
        // The focus rests on grade 0, ringed, without choosing it; Down moves it, Space takes it.
        ASSERT_EQ(focused(), screen->grade_option(0));
        EXPECT_EQ(focus_mark::ringed_control(), focused());
        const int grade = k % 6;
        // grade = k % 6, so the Down presses move the focus from grade 0 to that grade.
        for (int step = 0; step < grade; ++step)
            QTest::keyClick(focused(), Qt::Key_Down);
        ASSERT_EQ(focused(), screen->grade_option(grade));
        EXPECT_FALSE(focused()->property("checked").toBool());
        QTest::keyClick(focused(), Qt::Key_Space);
        ASSERT_EQ(focused(), screen->continue_button());
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    ASSERT_TRUE(screen->game_over_label()->isVisible());
    // Return on Continue after "Game Over" writes the record.
    QTest::keyClick(focused(), Qt::Key_Return);
    // Grades 1,2,3,4,5,0 over and over: 3 x 15 + 1 + 2 = 48.
    EXPECT_TRUE(records().last().endsWith(QStringLiteral(",3,0,48")));
    EXPECT_EQ(scores_opened, 1);
}

TEST_F(LevelThreeTest, RandomSetShowsTheTwoBlocksAndNoPanel)
{
    // r = 0.5 draws block 43 (words 421..430), r = 0.1 block 9 (words 81..90).
    LevelThreeScreen* screen = open(0);
    EXPECT_EQ(screen->windowTitle(),
              QStringLiteral("  Level Three - Flip Cards - Random Set Of 20 Words    Question 1 of 20"));
    EXPECT_EQ(screen->word_label()->text(), QStringLiteral("word421 (n.)"));
    // Every card is graded 5, so the score reaches 100.
    play_to_game_over(screen, [](int) { return 5; });
    // Item 11 holds word 81, the first word of the second drawn block.
    EXPECT_EQ(screen->words().item_word(11), 81);
    click(screen->continue_button());
    EXPECT_TRUE(records().last().endsWith(QStringLiteral(",3,0,100")));
    EXPECT_EQ(scores_opened, 1);
    // A random set shows no panel, so the marks file stays empty.
    EXPECT_TRUE(read_marked(marks_path()).empty());
}

TEST_F(LevelThreeTest, MarkedWordsGradeInShares)
{
    struct Case {
        std::set<int> marked;
        int grade;
        QString shown;
        QString recorded;
    };
    // A card graded g is worth g/5 of 100 divided by the count. Eight cards at grade 3 give 8 x
    // 12.5 x 3/5 = 60. Six cards at grade 5 sum to 99.99, shown as 99 and recorded as 100.
    const Case cases[] = {
        {{5, 9, 13, 200, 640, 840}, 5, "Score 99", ",3,-1,100"},
        {{5, 9, 13, 200, 640, 700, 840}, 5, "Score 100", ",3,-1,100"},
        {{10, 20, 30, 40, 50, 60, 70, 80}, 3, "Score 60", ",3,-1,60"},
    };
    for (const Case& c : cases) {
        t.program.state.marked_count = 0;  // the marks file is read on the marked words
        LevelThreeScreen* screen = open(-1, c.marked);
        const int count = static_cast<int>(c.marked.size());
        // Opening a marked-words game reads the count from the marks file.
        EXPECT_EQ(t.program.state.marked_count, count);
        EXPECT_EQ(screen->windowTitle(),
                  QStringLiteral("  Level Three - Flip Cards - Marked Words    Question 1 of %1").arg(count));
        EXPECT_EQ(screen->current_word(), *c.marked.begin());
        play_to_game_over(screen, [&](int) { return c.grade; });
        EXPECT_EQ(screen->score_label()->text(), c.shown);
        click(screen->continue_button());
        EXPECT_TRUE(records().last().endsWith(c.recorded)) << c.recorded.toStdString();
        // A marked-words game shows no panel, so the file keeps its marks.
        EXPECT_EQ(read_marked(marks_path()), c.marked);
    }
    EXPECT_EQ(scores_opened, 3);
}

TEST_F(LevelThreeTest, ControlsStandInTheirPlacesWithTheirTexts)
{
    LevelThreeScreen* screen = open(1);
    struct Case {
        QWidget* control;
        QRect place;
        double points;
        bool bold;
    };
    const Case cases[] = {
        {screen->instructions_box(), {40, 32, 561, 209}, 12, false},
        {screen->close_instructions_button(), {288, 256, 65, 25}, 9.75, false},
        {screen->word_label(), {40, 32, 569, 25}, 12, false},
        {screen->show_answer_button(), {40, 64, 100, 25}, 9.75, false},
        {screen->score_yourself_label(), {40, 96, 297, 25}, 9.75, true},
        {screen->definition_box(), {352, 32, 249, 241}, 9.75, false},
        {screen->continue_button(), {50, 264, 65, 25}, 9.75, false},
        {screen->score_label(), {122, 264, 97, 25}, 12, false},
        {screen->game_over_label(), {32, 128, 577, 73}, 36, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.place);
        EXPECT_DOUBLE_EQ(c.control->font().pointSizeF(), c.points);
        EXPECT_EQ(c.control->font().bold(), c.bold);
    }
    const QStringList captions = {"0 - Not even close",          "1 - Not totally wrong", "2 - You're in the ballpark",
                                  "3 - Correct, but missing detail", "4 - Almost perfect",    "5 - You nailed it"};
    // Each grade has its own width; the sizeHint check below keeps every caption unclipped.
    const int widths[] = {150, 177, 200, 225, 150, 150};
    for (int g = 0; g < 6; ++g) {
        QRadioButton* grade = screen->grade_option(g);
        EXPECT_EQ(grade->text(), captions[g]);
        // The grades start at y 120, 24 pixels apart.
        EXPECT_EQ(grade->geometry(), QRect(48, 120 + 24 * g, widths[g], 23));
        EXPECT_EQ(grade->font().family(), QStringLiteral("Comic Sans MS"));
        EXPECT_TRUE(grade->font().bold());
        EXPECT_LE(grade->sizeHint().width(), grade->width()) << g;
    }
    EXPECT_EQ(screen->score_yourself_label()->text(), QStringLiteral("Score Your Answer On A Scale From 0 to 5"));
    EXPECT_EQ(screen->show_answer_button()->text(), QStringLiteral("Show Answer"));
    EXPECT_EQ(screen->instructions_box()->palette().color(QPalette::Text), QColor(255, 255, 0));
    EXPECT_EQ(screen->word_label()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(screen->definition_box()->palette().color(QPalette::Text), QColor(255, 255, 255));
    const QString instructions = LevelThreeScreen::instructions();
    EXPECT_TRUE(instructions.startsWith(
        QStringLiteral("Welcome to \"Level Three,\" the level on which you must mentally define words.\n\nOn this")));
    EXPECT_TRUE(instructions.endsWith(QStringLiteral("have him/her score you on  a scale from zero to five.\n")));
    EXPECT_EQ(screen->size(), QSize(640, 339));
}

// The longest definitions of the shipped bank stay inside the answer box.
TEST_F(LevelThreeTest, ShippedBankFitsTheBoard)
{
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    // The shipped bank replaces the fixture's small one.
    ASSERT_TRUE(QFile::copy(shipped_word_bank(), t.path(QStringLiteral("all_vocabulary_a.txt"))));
    LevelThreeScreen* screen = open(1);
    ASSERT_TRUE(screen->game_started());
    const QFontMetrics word_font(screen->word_label()->font());
    // Every taught word: the definition must fit the height of the box and the word line the width
    // of the label.
    for (int w = 1; w <= WordBank::taught_words; ++w) {
        const WordEntry& card = screen->bank().entry(w);
        // The text is set straight into the box, without playing the card.
        screen->definition_box()->setPlainText(card.definition);
        EXPECT_LE(screen->definition_box()->document()->size().height(), screen->definition_box()->height()) << w;
        EXPECT_LE(word_font.horizontalAdvance(card.word_line), screen->word_label()->width()) << w;
    }
}

TEST_F(LevelThreeTest, ReplayingOpensAFreshGameWithTheInstructions)
{
    LevelThreeScreen* screen = open(5);
    // Grades cycle 1 to 5 and 0 by card number.
    play_to_game_over(screen, [](int k) { return k % 6; });
    // Selecting Level Three again opens a new screen.
    screen->frame()->select_level(3);
    auto* again = qobject_cast<LevelThreeScreen*>(screens.current_screen());
    ASSERT_TRUE(again && again != screen);
    EXPECT_TRUE(again->instructions_box()->isVisible());
    EXPECT_EQ(again->cycle()->question_number(), 1);
    EXPECT_EQ(again->score().value(), 0.0f);
    // The abandoned game is not recorded.
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(LevelThreeTest, TooFewMarkedWordsFallBackToWordListOne)
{
    // The state claims two marks while the file holds none.
    t.program.state.marked_count = 2;
    LevelThreeScreen* screen = open(-1, {});
    ASSERT_TRUE(screen->game_started());
    EXPECT_EQ(t.program.state.current_subject, 1);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Level Three - Flip Cards - Word List #1    Question 1 of 20"));
}

TEST_F(LevelThreeTest, MissingWordBankLeavesOnlyTheNote)
{
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    LevelThreeScreen* screen = open(1);
    EXPECT_FALSE(screen->game_started());
    EXPECT_TRUE(screen->load_problem_label()->isVisible());
    EXPECT_FALSE(screen->instructions_box()->isVisible());
    EXPECT_FALSE(screen->show_answer_button()->isVisible());
    // Direct calls to the handlers on a game that never started record nothing.
    screen->show_answer();
    screen->grade_clicked(5);
    screen->continue_clicked();
    EXPECT_TRUE(records().isEmpty());
}

// The program's own wiring opens both new levels wherever a level number
// leads: the welcome screen, the Level menu, the scores screen and a
// returning player's sign-in all go through it.
TEST_F(LevelThreeTest, TheProgramOpensLevelsTwoAndThreeByTheirNumbers)
{
    // A switcher built from the program's own screen registrations takes the place of the
    // fixture's.
    ScreenSwitcher program_screens(t.program);
    register_screens(program_screens);
    t.program.screens = &program_screens;
    // An empty marks file.
    write_marks(marks_path(), {});
    t.program.state.current_subject = 9;
    // Screen id 2 opens Level Two on word list 9.
    auto* two = qobject_cast<LevelTwoScreen*>(program_screens.open(ScreenId(2)));
    ASSERT_TRUE(two && two->game_started());
    EXPECT_EQ(two->windowTitle(), QStringLiteral("  Level Two - Multiple Choice With Definitions First - Word List #9    Question 1 of 20"));
    // switch_screen replaces Level Two with Level Three on the same subject.
    auto* three = qobject_cast<LevelThreeScreen*>(program_screens.switch_screen(two, ScreenId(3)));
    ASSERT_TRUE(three && three->game_started());
    // Lists are 20 words long, so list 9 starts at 20 x 8 + 1 = 161.
    EXPECT_EQ(three->current_word(), 161);
    // The screens opened through the local switcher are deleted before the fixture's switcher is
    // restored.
    delete_top_level_windows();
    t.program.screens = &screens;
}

}  // namespace
