// Level Two played through the real screen, offscreen: the blanked definition
// line, the five words as choices, the marks, the score, the record and the
// marking panel in the order asked.
#include "gui/levels/level_two_screen.h"

#include "gui/common/focus_box.h"
#include "gui/frame/screen_frame.h"
#include "gui/levels/answer_options.h"
#include "gui/words/marking_panel.h"
#include "support/level_screen_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace level_files;

// Every window title starts with this text and goes on with the list's name and "Question k of n",
// as the tests below check by concatenation.
const QString title = QStringLiteral("  Level Two - Multiple Choice With Definitions First - ");

// Every definition line holds its word; every third begins with it.
QByteArray line_with_the_word(int word)
{
    // Word 21 gives "Word21 opens this line." and word 22 gives "Find the word22 here.", so the
    // blanked question text can be predicted from the word number alone.
    const QByteArray w = "word" + QByteArray::number(word);
    return word % 3 == 0 ? "Word" + QByteArray::number(word) + " opens this line." : "Find the " + w + " here.";
}

// The lower-case text an option should show for entry `word`; for example, 25 gives "word25".
QString quiz_word_of(int word) { return QStringLiteral("word%1").arg(word); }

// Every record checked below ends in ",2,<list>,<score>", and the leading 2 holds across all
// lists.
class LevelTwoTest : public LevelScreenFixture<LevelTwoScreen, 2> {
protected:
    void SetUp() override
    {
        LevelScreenFixture::SetUp();
        // 844 entries, four past 840, so that word 840's choices (840 to 844) all exist; the
        // short-bank test writes only 840 to see the missing ones.
        write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")), 844, line_with_the_word);
        // Scripted draws make the asked order and the option arrangements repeat from run to run,
        // which the order and arrangement checks in the first test rely on.
        t.random = ScriptedRandom(varied_draws());
    }

    // The option after the right one, wrapping; for example, right 4 gives 0. With five options it
    // can never equal the right one.
    static int wrong_option(const LevelTwoScreen* screen) { return (screen->question().right_option + 1) % 5; }

    // The question on screen is the one of its word: the blanked line, the
    // quizzed word and the next four entries each once, capitals where the
    // line begins with the blank, the right option holding the quizzed word.
    static void expect_question_of_its_word(const LevelTwoScreen* screen)
    {
        const int w = screen->current_word();
        SCOPED_TRACE(testing::Message() << "word " << w);
        // This follows the same w % 3 rule as line_with_the_word, so it tells whether the question
        // starts with the blank.
        const bool opens = w % 3 == 0;
        EXPECT_EQ(screen->question_label()->text(),
                  opens ? QStringLiteral("_____ opens this line.") : QStringLiteral("Find the _____ here."));
        std::set<QString> shown, expected;
        // The five options are compared as sets, so their order is not checked here; only the
        // right option's place is checked, below.
        for (int i = 0; i < AnswerOptions::count; ++i) {
            QRadioButton* option = screen->options()->button(i);
            EXPECT_TRUE(option->isVisible());
            EXPECT_TRUE(option->isEnabled());
            EXPECT_FALSE(option->isChecked());
            shown.insert(option->text());
            const QString word = quiz_word_of(w + i);
            // When the line opens with the blank, each choice takes a capital: "word21" is
            // expected as "Word21".
            expected.insert(opens ? QStringLiteral("W") + word.mid(1) : word);
        }
        EXPECT_EQ(shown, expected);
        const QString right = screen->options()->button(screen->question().right_option)->text();
        // toLower undoes that capital, so the right option matches the quizzed word in both cases.
        EXPECT_EQ(right.toLower(), quiz_word_of(w));
    }

    // Plays to "Game Over", answering wrong on the questions in `missed`;
    // gives the words in the order asked.
    std::vector<int> play_to_game_over(LevelTwoScreen* screen, const std::set<int>& missed = {})
    {
        std::vector<int> asked;
        // This is 20 for a word list and the number of marked words for Marked Words.
        const int count = screen->cycle()->question_count();
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(screen->cycle()->question_number(), k);
            expect_question_of_its_word(screen);
            asked.push_back(screen->current_word());
            const int right = screen->question().right_option;
            // `missed` holds 1-based question numbers, not word numbers.
            click(screen->options()->button(missed.count(k) ? wrong_option(screen) : right));
            // Continue after the last question shows "Game Over" instead of a new question.
            click(screen->continue_button());
        }
        EXPECT_TRUE(screen->game_over_label()->isVisible());
        return asked;
    }
};

TEST_F(LevelTwoTest, WholeGameOnWordListWithTheMouse)
{
    // This is word list 2, which covers words 21 to 40, with words 25 and 500 marked beforehand;
    // 500 lies outside the list.
    LevelTwoScreen* screen = open(2, {25, 500});
    ASSERT_TRUE(screen && screen->game_started());
    EXPECT_EQ(screen->windowTitle(), title + QStringLiteral("Word List #2    Question 1 of 20"));
    // The focus starts on the focus box and not on an option, so no choice is made before the
    // player acts.
    EXPECT_EQ(screen->focusWidget(), screen->focus_box());
    EXPECT_FALSE(screen->continue_button()->isVisible());
    EXPECT_FALSE(screen->score_label()->isVisible());
    expect_question_of_its_word(screen);

    // A right pick: the check mark 34 pixels left of and 8 above the option, no X.
    const int right = screen->question().right_option;
    const QPoint right_place = screen->options()->button(right)->pos();
    click(screen->options()->button(right));
    EXPECT_EQ(screen->options()->check_mark()->pos(), right_place + QPoint(-34, -8));
    EXPECT_TRUE(screen->options()->check_mark()->isVisible());
    EXPECT_FALSE(screen->options()->cross()->isVisible());
    // Each right answer adds 5, so 20 right answers make 100.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 5"));
    // After an answer every option is disabled and the focus moves to Continue.
    EXPECT_EQ(screen->focusWidget(), screen->continue_button());
    for (int i = 0; i < AnswerOptions::count; ++i) {
        EXPECT_FALSE(screen->options()->button(i)->isEnabled());
        EXPECT_FALSE(screen->options()->button(i)->isChecked());
    }
    // A second answer to the same question, sent straight to the slot, leaves the score at 5.
    screen->option_clicked(right);  // one answer per question
    EXPECT_EQ(screen->score().shown(), 5);
    std::vector<int> asked = {screen->current_word()};
    click(screen->continue_button());
    // Continue hides the previous question's marks.
    EXPECT_FALSE(screen->options()->check_mark()->isVisible());
    EXPECT_EQ(screen->windowTitle(), title + QStringLiteral("Word List #2    Question 2 of 20"));

    // A wrong pick: the X 26 left of and 4 above the pick, the check mark beside the right one.
    expect_question_of_its_word(screen);
    asked.push_back(screen->current_word());
    const int wrong = wrong_option(screen);
    click(screen->options()->button(wrong));
    EXPECT_EQ(screen->options()->cross()->pos(), screen->options()->button(wrong)->pos() + QPoint(-26, -4));
    EXPECT_EQ(screen->options()->check_mark()->pos(),
              screen->options()->button(screen->question().right_option)->pos() + QPoint(-34, -8));
    // A wrong pick adds nothing, so the score stays at 5.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 5"));
    click(screen->continue_button());

    // The rest: question 7 missed too. Every word of the list once, in a drawn order.
    std::set<int> right_options;
    // Questions 3 to 20 follow, with question 7 answered wrong, so questions 2 and 7 are missed.
    for (int k = 3; k <= 20; ++k) {
        expect_question_of_its_word(screen);
        asked.push_back(screen->current_word());
        right_options.insert(screen->question().right_option);
        click(screen->options()->button(k == 7 ? wrong_option(screen) : screen->question().right_option));
        click(screen->continue_button());
    }
    // Twenty distinct words from 21 to 40 means the whole of list 2 was asked.
    EXPECT_EQ(std::set<int>(asked.begin(), asked.end()).size(), 20u);
    EXPECT_EQ(*std::min_element(asked.begin(), asked.end()), 21);
    EXPECT_EQ(*std::max_element(asked.begin(), asked.end()), 40);
    // The second word asked is not the first plus one, so the order was drawn rather than
    // ascending.
    EXPECT_NE(asked[0] + 1, asked[1]);
    EXPECT_GT(right_options.size(), 1u);  // a new arrangement for every question

    EXPECT_TRUE(screen->game_over_label()->isVisible());
    EXPECT_FALSE(screen->question_label()->isVisible());
    EXPECT_FALSE(screen->options()->button(0)->isVisible());
    // 18 right answers times 5 make 90.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 90"));
    // No record is written until Continue is pressed on the "Game Over" screen.
    EXPECT_TRUE(records().isEmpty());

    click(screen->continue_button());
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(records()[0].endsWith(QStringLiteral(",2,2,90")));
    MarkingPanel* panel = screen->marking_panel();
    ASSERT_TRUE(panel->is_showing());
    // While the panel shows, Continue stands at (64, 222) rather than at its playing place (323,
    // 222).
    EXPECT_EQ(screen->continue_button()->pos(), QPoint(64, 222));
    for (int i = 0; i < 20; ++i) {
        const int word = asked[static_cast<size_t>(i)];
        EXPECT_EQ(panel->vocab_checkbox(i)->text(), quiz_word_of(word)) << i;
        // The boxes follow the order asked; the missed questions 2 and 7 are boxes 1 and 6.
        EXPECT_EQ(panel->is_missed(i), i == 1 || i == 6) << i;
        // Only word 25 is ticked: it was marked before the game and is in this list, while 500 has
        // no box.
        EXPECT_EQ(panel->vocab_checkbox(i)->isChecked(), word == 25) << i;
    }

    // Each box is saved to its own word: tick the first word asked, clear word 25.
    const size_t box_of_25 = static_cast<size_t>(std::find(asked.begin(), asked.end(), 25) - asked.begin());
    click(panel->vocab_checkbox(0));
    click(panel->vocab_checkbox(box_of_25));
    click(screen->continue_button());
    // Word 500 has no box, so it keeps its mark; the boxes change only their own words.
    EXPECT_EQ(read_marked(marks_path()), (std::set<int>{asked[0], 500}));
    // The scores are opened exactly once, after the panel's Continue.
    EXPECT_EQ(scores_opened, 1);
    // Saving the panel writes no second record.
    EXPECT_EQ(records().size(), 1);
}

TEST_F(LevelTwoTest, WholeGameWithTheKeyboard)
{
    LevelTwoScreen* screen = open(4);
    screen->activateWindow();
    // Key presses reach the widgets only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    const auto focused = [] { return QApplication::focusWidget(); };
    for (int k = 1; k <= 20; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(focused(), screen->focus_box());
        // Tab moves the focus from the focus box into the options without checking any of them.
        QTest::keyClick(focused(), Qt::Key_Tab);  // into the options, choosing nothing
        ASSERT_NE(screen->options()->button(0)->group(), nullptr);
        // Every fourth question is answered wrong (4, 8, 12, 16 and 20), leaving 15 right answers,
        // which make 75.
        const int target = k % 4 == 0 ? wrong_option(screen) : screen->question().right_option;
        QWidget* goal = screen->options()->button(target);
        // The arrow keys move the focus among the options.
        for (int step = 0; step < 8 && focused() != goal; ++step) {
            QWidget* from = focused();
            const Qt::Key key = goal->x() > from->x()   ? Qt::Key_Right
                                : goal->x() < from->x() ? Qt::Key_Left
                                : goal->y() > from->y() ? Qt::Key_Down
                                                        : Qt::Key_Up;
            QTest::keyClick(from, key);
            // Arrow keys only move the focus; no option is chosen until Space is pressed.
            for (int i = 0; i < AnswerOptions::count; ++i)
                ASSERT_FALSE(screen->options()->button(i)->isChecked());
        }
        ASSERT_EQ(focused(), goal);
        // Space picks the focused option and moves the focus to Continue, just as a mouse click
        // does.
        QTest::keyClick(goal, Qt::Key_Space);
        ASSERT_EQ(focused(), screen->continue_button());
        QTest::keyClick(focused(), Qt::Key_Return);
    }
    ASSERT_TRUE(screen->game_over_label()->isVisible());
    // Return on "Game Over" writes the record and opens the marking panel.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_TRUE(records().last().endsWith(QStringLiteral(",2,4,75")));

    // On the panel: Tab to a box, Space ticks it and hands the focus back to Continue.
    ASSERT_TRUE(screen->marking_panel()->is_showing());
    QCheckBox* first = screen->marking_panel()->vocab_checkbox(0);
    // The cap of 30 Tabs stops the loop if the first box is never reached.
    for (int step = 0; step < 30 && focused() != first; ++step)
        QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), first);
    QTest::keyClick(first, Qt::Key_Space);
    EXPECT_EQ(focused(), screen->continue_button());
    QTest::keyClick(focused(), Qt::Key_Return);
    // List 4 started with no marks, so ticking box 0 marks only the first word asked.
    EXPECT_EQ(read_marked(marks_path()), std::set<int>{screen->words().item_word(1)});
    EXPECT_EQ(scores_opened, 1);
}

TEST_F(LevelTwoTest, RandomSetAsksTheTwoBlocksAndLeavesRightAfterTheRecord)
{
    // List 0 is the random set of 20 words.
    LevelTwoScreen* screen = open(0);
    EXPECT_EQ(screen->windowTitle(), title + QStringLiteral("Random Set Of 20 Words    Question 1 of 20"));
    const TwentyNumbers& set = screen->words().random_set();
    const std::vector<int> asked = play_to_game_over(screen);
    // Index 0 of the set is unused; the questions follow entries 1 to 20 in the set's order.
    EXPECT_EQ(asked, std::vector<int>(set.begin() + 1, set.end()));
    EXPECT_EQ(asked[1], asked[0] + 1);  // each block ascending
    // For the random set, Continue on "Game Over" writes the record and goes straight to the
    // scores, with no marking panel and no marks written.
    click(screen->continue_button());
    EXPECT_TRUE(records().last().endsWith(QStringLiteral(",2,0,100")));
    EXPECT_EQ(scores_opened, 1);
    EXPECT_TRUE(read_marked(marks_path()).empty());
}

TEST_F(LevelTwoTest, MarkedWordsScoreInFractionsAndReachTheLastEntries)
{
    // For six words, six answers of 100/6 show 99 but record 100. For twelve words with questions
    // 8 to 12 missed, 7 × 100/12 ≈ 58.3 gives 58 in both places.
    const MarkedWordsCase cases[] = {
        {{5, 9, 13, 200, 640, 840}, {}, "Score 99", ",2,-1,100"},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 837}, {8, 9, 10, 11, 12}, "Score 58", ",2,-1,58"},
    };
    for (const MarkedWordsCase& c : cases) {
        // List -1 is Marked Words, asked in ascending word order.
        LevelTwoScreen* screen = open(-1, c.marked);
        const int count = static_cast<int>(c.marked.size());
        EXPECT_EQ(screen->windowTitle(),
                  title + QStringLiteral("Marked Words    Question 1 of %1").arg(count));
        // Words 837 and 840 take their choices up to entries 841..844; the question checks them.
        EXPECT_EQ(play_to_game_over(screen, c.missed), std::vector<int>(c.marked.begin(), c.marked.end()));
        EXPECT_EQ(screen->score_label()->text(), c.shown);
        click(screen->continue_button());
        EXPECT_TRUE(records().last().endsWith(c.recorded)) << c.recorded.toStdString();
        // The marks on file are still exactly the marked set after the game.
        EXPECT_EQ(read_marked(marks_path()), c.marked);
    }
    // The scores open once per game, twice over the two cases.
    EXPECT_EQ(scores_opened, 2);
}

TEST_F(LevelTwoTest, SoundCuesOnlyWhileSoundIsOn)
{
    LevelTwoScreen* screen = open(7);
    // A wrong pick plays the error cue, and a right pick plays some other cue.
    click(screen->options()->button(wrong_option(screen)));
    click(screen->continue_button());
    click(screen->options()->button(screen->question().right_option));
    click(screen->continue_button());
    ASSERT_EQ(t.cues.played.size(), 2u);
    EXPECT_EQ(t.cues.played[0], Cue::error);
    EXPECT_NE(t.cues.played[1], Cue::error);
    // After select_sound(1), the next right answer adds no cue, so that selection turns the sound
    // off.
    screen->frame()->select_sound(1);
    click(screen->options()->button(screen->question().right_option));
    EXPECT_EQ(t.cues.played.size(), 2u);
}

// Every control where the screen puts it (pixels inside the area below the
// menu bar), with its font and text colour.
TEST_F(LevelTwoTest, ControlsStandInTheirPlacesWithTheirLook)
{
    LevelTwoScreen* screen = open(1);
    struct Case {
        QWidget* control;
        QRect place;
        QString family;
        double points;
        bool bold;
    };
    const QString comic = QStringLiteral("Comic Sans MS");
    const Case cases[] = {
        {screen->question_label(), {48, 32, 553, 121}, comic, 12, false},
        {screen->options()->button(0), {152, 168, 160, 23}, comic, 12, false},
        {screen->options()->button(2), {152, 216, 160, 23}, comic, 12, false},
        {screen->options()->button(3), {320, 168, 170, 23}, comic, 12, false},
        {screen->options()->button(4), {320, 192, 170, 23}, comic, 12, false},
        {screen->options()->check_mark(), {112, 168, 32, 32}, "", 0, false},
        {screen->options()->cross(), {120, 216, 25, 30}, "Arial", 21.75, false},
        {screen->score_label(), {395, 222, 97, 25}, comic, 12, false},
        {screen->continue_button(), {323, 222, 65, 25}, "MS Sans Serif", 9.75, false},
        {screen->game_over_label(), {32, 125, 577, 73}, comic, 36, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.place);
        // The check mark has no font to check, so only its geometry is compared.
        if (c.family.isEmpty())
            continue;
        EXPECT_EQ(c.control->font().family(), c.family);
        EXPECT_DOUBLE_EQ(c.control->font().pointSizeF(), c.points);
        EXPECT_EQ(c.control->font().bold(), c.bold);
    }
    EXPECT_TRUE(screen->question_label()->wordWrap());
    EXPECT_EQ(screen->question_label()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    EXPECT_EQ(screen->options()->cross()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(screen->score_label()->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    EXPECT_EQ(screen->continue_button()->palette().color(QPalette::Button), QColor(192, 192, 192));
    EXPECT_EQ(screen->size(), QSize(640, 339));
}

// The longest first definition line of the shipped bank wraps inside the
// question, and its longest word fits an option with its capital.
TEST_F(LevelTwoTest, ShippedBankFitsTheBoard)
{
    // The generated bank is replaced by the shipped one, so the layout is measured against the
    // real definitions.
    QFile::remove(t.path(QStringLiteral("all_vocabulary_a.txt")));
    ASSERT_TRUE(QFile::copy(shipped_word_bank(),
                            t.path(QStringLiteral("all_vocabulary_a.txt"))));
    LevelTwoScreen* screen = open(1);
    ASSERT_TRUE(screen->game_started());
    const WordBank& bank = screen->bank();
    const QFontMetrics question_font(screen->question_label()->font());
    for (int w = 1; w <= WordBank::max_bank_records; ++w) {
        const QString line = question_from_blanked_line(bank.entry(w).definition);
        // The height of 1000 leaves the wrapped text unclipped, so its needed height can be
        // compared with the label's height.
        EXPECT_LE(question_font.boundingRect(QRect(0, 0, screen->question_label()->width(), 1000), Qt::TextWordWrap, line)
                      .height(),
                  screen->question_label()->height())
            << w;
        QRadioButton* option = screen->options()->button(2);
        // The question "_" starts with the blank, so choice_caption returns the capitalised form,
        // which is the wider of the two.
        option->setText(definition_choices::choice_caption(bank.entry(w).word_line, QStringLiteral("_")));
        EXPECT_LE(option->sizeHint().width(), option->width()) << w;
    }
}

TEST_F(LevelTwoTest, UnmarkAllWordsMidGameStartsAgainWithNothingRecorded)
{
    // List 5, with words 3, 90 and 700 marked beforehand.
    LevelTwoScreen* screen = open(5, {3, 90, 700});
    for (int k = 1; k <= 4; ++k) {
        click(screen->options()->button(screen->question().right_option));
        click(screen->continue_button());
    }
    // The unmark menu item clears every mark in the middle of the game.
    screen->frame()->item(QStringLiteral("unmark_menu"))->trigger();
    EXPECT_TRUE(read_marked(marks_path()).empty());
    // A new Level Two screen replaces the current one, starting over.
    auto* again = qobject_cast<LevelTwoScreen*>(screens.current_screen());
    ASSERT_TRUE(again && again != screen);
    EXPECT_EQ(again->cycle()->question_number(), 1);
    EXPECT_EQ(again->score().value(), 0.0f);
    EXPECT_EQ(again->windowTitle(), title + QStringLiteral("Word List #5    Question 1 of 20"));
    // No goodbye is counted, and the abandoned game leaves no record.
    EXPECT_EQ(goodbyes, 0);
    EXPECT_TRUE(records().isEmpty());
}

TEST_F(LevelTwoTest, TooFewMarkedWordsFallBackToWordListOne)
{
    // Three marked words are too few for Marked Words, so the game starts on list 1 and sets the
    // current subject to 1.
    t.program.state.marked_count = 3;
    LevelTwoScreen* screen = open(-1, {});
    ASSERT_TRUE(screen->game_started());
    EXPECT_EQ(t.program.state.current_subject, 1);
    EXPECT_EQ(screen->windowTitle(), title + QStringLiteral("Word List #1    Question 1 of 20"));
}

TEST_F(LevelTwoTest, ShortWordBankLeavesMissingChoicesEmptyAndOutOfReach)
{
    // With only 840 entries, entries 841 to 844 are missing for word 840.
    write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")), 840, line_with_the_word);
    LevelTwoScreen* screen = open(-1, {840});
    ASSERT_TRUE(screen->game_started());
    const int right = screen->question().right_option;
    for (int i = 0; i < AnswerOptions::count; ++i) {
        QRadioButton* option = screen->options()->button(i);
        // Only the right option, holding word 840, has text and is enabled; the four missing
        // choices stay empty and cannot be picked.
        EXPECT_EQ(option->isEnabled(), i == right) << i;
        EXPECT_EQ(option->text().isEmpty(), i != right) << i;
    }
    click(screen->options()->button(right));
    // A one-question game answered right scores the full 100.
    EXPECT_EQ(screen->score_label()->text(), QStringLiteral("Score 100"));
}

}  // namespace
