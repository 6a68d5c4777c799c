/*
 * Tests the menu bar that ScreenFrame builds on every framed screen, and what each item does to
 * the shared Program state and to the ScreenSwitcher. TestScreen hosts a frame, counts calls to
 * the frame's hooks and runs apply_closing_rule when it closes. The fixture installs a switcher
 * whose factories build TestScreens for levels 0 to 5 and for scores, plus a goodbye widget it
 * counts. A test sets Program state, opens a screen, triggers items by object name, then checks
 * the state, the switcher's current screen, the prompts asked and the shown windows.
 */
#include "gui/frame/screen_frame.h"

#include "gui/help/help_screen.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <type_traits>

using S = FramedScreen;

namespace {

const std::vector<S> all_screens = {S::study,      S::level_one,  S::level_two, S::level_three,
                                    S::level_four, S::level_five, S::scores};

// A stand-in for a framed screen: the bar, a running score, the closing rule.
class TestScreen : public QMainWindow {
public:
    // Connects the hooks before set_menu_state runs, so the frame sees finished hooks. The frame
    // gets this window as its parent, and with WA_DeleteOnClose set, a close deletes both.
    TestScreen(Program& program, S kind) : program_(program)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        frame = new ScreenFrame(this, kind, program);
        frame->hooks.reset_running_score = [this] { running_score = 0; };
        frame->hooks.unmark_this_word = [this] { ++unmark_this_calls; };
        frame->hooks.unmark_all_words = [this] { ++unmark_all_calls; };
        // A scores screen leaves switching_screens as it found it, so a test that closes one must
        // clear the flag itself.
        if (kind != S::scores)  // level screens clear the flag as they load
            program.state.switching_screens = false;
        frame->set_menu_state();
        ++loads;
    }
    ScreenFrame* frame;
    // Starts at 35 rather than 0 so that a reset shows: the reset hook sets it to 0, and a test
    // that still reads 35 proves no new game began.
    double running_score = 35;
    int unmark_this_calls = 0;
    int unmark_all_calls = 0;
    // Counts every TestScreen built, across all instances; the fixture sets it back to 0 so each
    // test counts only its own loads.
    static inline int loads = 0;

protected:
    // Runs the program's closing rule before Qt handles the close. The tests show that this opens
    // the goodbye screen unless switching_screens is set.
    void closeEvent(QCloseEvent* event) override
    {
        apply_closing_rule(program_);
        QMainWindow::closeEvent(event);
    }

private:
    Program& program_;
};

class ScreenFrameTest : public ::testing::Test {
protected:
    // The switcher works on the fixture's Program, and program.screens points at it so that frame
    // actions reach it.
    ScreenFrameTest() : switcher(t.program)
    {
        t.program.screens = &switcher;
        for (int level = 0; level <= 5; ++level)
            switcher.set_level_screen(level, [level](Program& p) -> QWidget* {
                return new TestScreen(p, static_cast<S>(level));
            });
        switcher.set_scores_screen([](Program& p) -> QWidget* { return new TestScreen(p, S::scores); });
        // Counts goodbye screens built; the object name is what goodbye_shown looks for.
        switcher.set_goodbye_screen([this](Program&) -> QWidget* {
            ++goodbyes_made;
            auto* goodbye = new QWidget;
            goodbye->setObjectName(QStringLiteral("goodbye_screen"));
            return goodbye;
        });
        TestScreen::loads = 0;
    }
    // Deletes the windows a test leaves open, so the next test finds no stray goodbye or level
    // screens.
    ~ScreenFrameTest() override { delete_top_level_windows(); }

    // Builds the screen on the heap and shows it, so a close can delete it and visibility checks
    // mean something.
    TestScreen* open(S kind)
    {
        auto* screen = new TestScreen(t.program, kind);
        screen->show();
        return screen;
    }
    static bool goodbye_shown() { return shown_window(QStringLiteral("goodbye_screen")) != nullptr; }
    // Returns the texts of a widget's actions in menu order, for whole-list comparisons.
    static QStringList captions(const QWidget* menu)
    {
        QStringList list;
        for (const QAction* action : menu->actions())
            list << action->text();
        return list;
    }

    TestProgram t;
    ScreenSwitcher switcher;
    int goodbyes_made = 0;
};

// The whole bar of every framed screen: menus, items, captions, names, order.
TEST_F(ScreenFrameTest, EachScreenCarriesTheWholeBarWithItsOwnCaptions)
{
    for (S kind : all_screens) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A stack screen that is never shown is enough here; only the structure of the bar is
        // checked.
        TestScreen screen(t.program, kind);
        QMenuBar* bar = screen.menuBar();
        EXPECT_EQ(captions(bar),
                  (QStringList{"Level", "Subject", "Options", "Help", "Exit"}));
        const QStringList menu_names = {"level_m", "subject_m", "settings_m", "help_m"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(bar->actions()[i]->menu()->objectName(), menu_names[i]);
        EXPECT_EQ(bar->actions()[4]->objectName(), "exit_menu");
        EXPECT_EQ(bar->actions()[4]->menu(), nullptr);

        const QMenu* level = bar->findChild<QMenu*>("level_m");
        // Only the first caption depends on the kind: the study screen itself says "Study
        // Vocabulary Words".
        QStringList level_captions = {kind == S::study ? "Study Vocabulary Words" : "Study Words",
                                      "Level One  Quiz - Multiple-Choice",
                                      "Level Two  Quiz - Multiple-Choice With Definitions First",
                                      "Level Three  Flip Cards - Supply The Definition",
                                      "Level Four  Matching",
                                      "Level Five  Quiz - Type In The Answer"};
        EXPECT_EQ(captions(level), level_captions);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(level->actions()[i]->objectName(), QStringLiteral("level_menu_%1").arg(i));

        const QMenu* subject = bar->findChild<QMenu*>("subject_m");
        const auto subject_items = subject->actions();
        ASSERT_EQ(subject_items.size(), 6);
        EXPECT_EQ(subject_items[0]->text(), "Marked Words");
        EXPECT_EQ(subject_items[0]->objectName(), "marked_menu");
        EXPECT_EQ(subject_items[1]->text(), "All Vocabulary Words - A random set of 20 words");
        EXPECT_EQ(subject_items[1]->objectName(), "all_menu");
        const QStringList group_names = {"subject_menu", "subject_menu_two", "subject_menu_three",
                                         "subject_menu_four"};
        // Word list numbers run on across the four groups, 1 to 42. The groups hold 10, 10, 10 and
        // 12 lists, so the counter ends at 43.
        int list = 1;
        for (int group = 0; group < 4; ++group) {
            const QMenu* lists = subject_items[2 + group]->menu();
            ASSERT_NE(lists, nullptr);
            EXPECT_EQ(lists->objectName(), QStringLiteral("grand_subject_menu_%1").arg(group));
            EXPECT_EQ(lists->title(), menu_rules::group_caption(kind, group));
            const auto items = lists->actions();
            ASSERT_EQ(items.size(), group == 3 ? 12 : 10);
            for (int i = 0; i < items.size(); ++i, ++list) {
                EXPECT_EQ(items[i]->objectName(), QStringLiteral("%1_%2").arg(group_names[group]).arg(i));
                EXPECT_EQ(items[i]->text(), menu_rules::word_list_caption(kind, list));
            }
        }
        EXPECT_EQ(list, 43);

        const QMenu* options = bar->findChild<QMenu*>("settings_m");
        // Unmark This Word is absent, not just disabled, on Level Four and on the scores screen.
        const bool has_unmark_this = kind != S::level_four && kind != S::scores;
        QStringList option_captions = {"Unmark All Words", "Sound"};
        if (has_unmark_this)
            option_captions.prepend("Unmark This Word");
        EXPECT_EQ(captions(options), option_captions);
        EXPECT_EQ(bar->findChild<QAction*>("unmark_this_menu") != nullptr, has_unmark_this);
        const QMenu* sound = bar->findChild<QMenu*>("sound_m");
        EXPECT_EQ(captions(sound), (QStringList{"On", "Off"}));
        EXPECT_EQ(sound->actions()[1]->objectName(), "sound_menu_1");

        const QMenu* help = bar->findChild<QMenu*>("help_m");
        EXPECT_EQ(captions(help), (QStringList{"Description", "Features", "Deep Learning Instructions",
                                               "Blitzcram Instructions", "Best Vocabulary Learning Tips",
                                               "Best SAT GRE Test Taking Tips", "About"}));
        EXPECT_EQ(help->actions()[5]->objectName(), "help_menu_5");
        EXPECT_EQ(help->actions()[6]->objectName(), "about_menu");

        // No separators and no keyboard shortcuts anywhere on the bar.
        for (const QAction* action : bar->findChildren<QAction*>()) {
            EXPECT_FALSE(action->isSeparator());
            EXPECT_TRUE(action->shortcut().isEmpty());
            EXPECT_FALSE(action->text().contains('&')) << action->text().toStdString();
        }
    }
}

// The first fields of a case load the state; the booleans are the expected enabled flags for
// Marked Words, Levels Four and Five, and Unmark This Word. checked_subject is the one subject
// item expected to be checked.
struct StateCase {
    S kind;
    int level, subject, count;
    bool marked, four_five, unmark_this;
    const char* checked_subject;
};

TEST_F(ScreenFrameTest, SetMenuStateEnablesAndChecksFromTheSharedState)
{
    // Subjects map to items as -1 to marked_menu, 0 to all_menu and n to the (n-1)th list overall.
    // For example, 10 gives subject_menu_9, 11 gives subject_menu_two_0 and 42 gives
    // subject_menu_four_11. The rows expect Unmark This Word enabled only on Marked Words, and
    // Levels Four and Five disabled only on Marked Words with 5 marks. Marked Words is disabled on
    // Level Four or on a scores screen for Level Four with 9 marks, yet enabled for Level Three
    // with 9.
    const StateCase cases[] = {
        {S::level_one, 1, -1, 5, true, false, true, "marked_menu"},
        {S::study, 0, -1, 5, true, false, true, "marked_menu"},
        {S::level_one, 1, 3, 5, true, true, false, "subject_menu_2"},
        {S::level_one, 1, 10, 0, false, true, false, "subject_menu_9"},
        {S::level_two, 2, 11, 0, false, true, false, "subject_menu_two_0"},
        {S::level_three, 3, 30, 0, false, true, false, "subject_menu_three_9"},
        {S::level_four, 4, 31, 9, false, true, false, "subject_menu_four_0"},
        {S::level_five, 5, 42, 10, true, true, false, "subject_menu_four_11"},
        {S::level_five, 5, 0, 3, false, true, false, "all_menu"},
        {S::scores, 4, 7, 25, true, true, false, "subject_menu_6"},
        {S::scores, 4, 7, 9, false, true, false, "subject_menu_6"},
        {S::scores, 3, 7, 9, true, true, false, "subject_menu_6"},
    };
    for (const StateCase& c : cases) {
        // Combines kind and subject so that a failing row can be told apart.
        SCOPED_TRACE(static_cast<int>(c.kind) * 1000 + c.subject);
        t.program.state.current_level = c.level;
        t.program.state.current_subject = c.subject;
        t.program.state.marked_count = c.count;
        TestScreen screen(t.program, c.kind);
        ScreenFrame& frame = *screen.frame;
        EXPECT_EQ(frame.item("marked_menu")->isEnabled(), c.marked);
        EXPECT_EQ(frame.item("level_menu_4")->isEnabled(), c.four_five);
        EXPECT_EQ(frame.item("level_menu_5")->isEnabled(), c.four_five);
        if (QAction* unmark_this = frame.item("unmark_this_menu")) {
            EXPECT_EQ(unmark_this->isEnabled(), c.unmark_this);
        }
        QStringList checked;
        // Collects every checked action on the bar. Exactly two are expected, the level and the
        // subject, so no sound item may be checked.
        for (const QAction* action : screen.menuBar()->findChildren<QAction*>())
            if (action->isChecked())
                checked << action->objectName();
        EXPECT_EQ(checked, (QStringList{QStringLiteral("level_menu_%1").arg(c.level), c.checked_subject}));
    }
}

TEST_F(ScreenFrameTest, SetMenuStateStartsAgainFromTheInitialState)
{
    t.program.state.current_level = 1;
    t.program.state.current_subject = -1;
    t.program.state.marked_count = 3;
    TestScreen screen(t.program, S::level_one);
    // Checks Off first so the test can see set_menu_state clear that mark again.
    screen.frame->select_sound(1);
    // Subject 12 is the second list of the second group, subject_menu_two_1.
    t.program.state.current_subject = 12;
    t.program.state.marked_count = 0;
    screen.frame->set_menu_state();
    EXPECT_TRUE(screen.frame->item("level_menu_4")->isEnabled());
    EXPECT_FALSE(screen.frame->item("unmark_this_menu")->isEnabled());
    EXPECT_FALSE(screen.frame->item("marked_menu")->isChecked());
    EXPECT_TRUE(screen.frame->item("subject_menu_two_1")->isChecked());
    EXPECT_FALSE(screen.frame->item("sound_menu_1")->isChecked());
    EXPECT_FALSE(t.program.state.sound_on);  // the sound choice itself holds
}

TEST_F(ScreenFrameTest, SoundItemsSwitchSoundAndMoveTheirCheckMark)
{
    TestScreen* screen = open(S::level_two);
    QAction* on = screen->frame->item("sound_menu_0");
    QAction* off = screen->frame->item("sound_menu_1");
    EXPECT_FALSE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    struct Step {
        QAction* item;
        bool sound_on, on_checked, off_checked;
    };
    // Each step triggers one item and gives the expected sound flag and check marks. Triggering
    // the same item twice keeps its mark rather than toggling it.
    const Step steps[] = {{off, false, false, true}, {off, false, false, true}, {on, true, true, false},
                          {on, true, true, false},   {off, false, false, true}};
    for (const Step& step : steps) {
        step.item->trigger();
        EXPECT_EQ(t.program.state.sound_on, step.sound_on);
        EXPECT_EQ(on->isChecked(), step.on_checked);
        EXPECT_EQ(off->isChecked(), step.off_checked);
    }
    // Another screen opens with no Sound check mark; sound stays off.
    screen->frame->select_level(3);
    // The switcher hands back a QWidget; the cast holds only because every registered factory here
    // builds a TestScreen.
    auto* next = static_cast<TestScreen*>(switcher.current_screen());
    EXPECT_FALSE(next->frame->item("sound_menu_0")->isChecked());
    EXPECT_FALSE(next->frame->item("sound_menu_1")->isChecked());
    EXPECT_FALSE(t.program.state.sound_on);
}

TEST_F(ScreenFrameTest, ExitAsksTheQuitQuestionAndYesOpensTheGoodbyeScreenOverTheScreen)
{
    TestScreen* screen = open(S::level_one);
    // The fake prompt gives these answers to the questions asked; No leaves everything as it was.
    t.prompt.answers = {QMessageBox::No};
    screen->frame->item("exit_menu")->trigger();
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    const auto& asked = t.prompt.asked[0];
    EXPECT_EQ(asked.title, "Quit?");
    EXPECT_EQ(asked.text, "Are You Sure You Want To Quit?");
    EXPECT_EQ(asked.icon, QMessageBox::Question);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.default_button, QMessageBox::No);
    EXPECT_FALSE(goodbye_shown());
    EXPECT_TRUE(screen->isVisible());

    // Two answers, one for each Exit triggered below.
    t.prompt.answers = {QMessageBox::Yes, QMessageBox::Yes};
    screen->frame->item("exit_menu")->trigger();
    EXPECT_TRUE(goodbye_shown());
    // The goodbye screen opens above the game without closing it or resetting its running score.
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->running_score, 35);
    screen->frame->item("exit_menu")->trigger();  // the one goodbye screen comes to the front
    // Two confirmed exits still build only one goodbye screen.
    EXPECT_EQ(goodbyes_made, 1);
}

TEST_F(ScreenFrameTest, ClosingAFramedScreenOpensTheGoodbyeScreenUnlessSwitching)
{
    for (S kind : {S::level_one, S::scores}) {
        TestScreen* screen = open(kind);
        // Cleared by hand because a scores screen does not clear the flag as it loads.
        t.program.state.switching_screens = false;
        screen->close();
        ASSERT_TRUE(goodbye_shown());
        // Hides this goodbye so that the next round's check needs a fresh showing.
        shown_window(QStringLiteral("goodbye_screen"))->hide();
    }
    TestScreen* screen = open(S::level_two);
    screen->frame->select_level(2);  // closes and reopens: a switch, no goodbye
    EXPECT_FALSE(goodbye_shown());
}

TEST_F(ScreenFrameTest, LevelItemsSwitchToTheLevelKeepingTheSubject)
{
    t.program.state.current_level = 1;
    t.program.state.current_subject = 3;
    // A QPointer goes null once the old screen is deleted, which shows that the level was
    // restarted and not merely reset.
    QPointer<TestScreen> screen = open(S::level_one);
    bool score_reset = false;
    screen->frame->hooks.reset_running_score = [&] { score_reset = true; };
    screen->frame->item("level_menu_1")->trigger();  // the same level: a new game
    // WA_DeleteOnClose deletes through deleteLater, so deferred deletes are flushed before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(score_reset);
    EXPECT_TRUE(screen.isNull());
    auto* same = static_cast<TestScreen*>(switcher.current_screen());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->frame->kind(), S::level_one);
    EXPECT_TRUE(same->frame->item("level_menu_1")->isChecked());

    same->frame->item("level_menu_5")->trigger();
    auto* five = static_cast<TestScreen*>(switcher.current_screen());
    EXPECT_EQ(five->frame->kind(), S::level_five);
    EXPECT_EQ(t.program.state.current_level, 5);
    // Level Five opened on subject 3, the subject set before the switch.
    EXPECT_EQ(t.program.state.current_subject, 3);
    EXPECT_FALSE(goodbye_shown());
}

// A move that opens no screen must leave the game on screen exactly as it was:
// its level, its subject and its running score.
TEST_F(ScreenFrameTest, ItemWhoseScreenCannotOpenChangesNothing)
{
    // A switcher with only Level One registered, so any move to Level Two finds no screen to open.
    ScreenSwitcher without_level_two(t.program);
    without_level_two.set_level_screen(1, [](Program& p) -> QWidget* { return new TestScreen(p, S::level_one); });
    t.program.screens = &without_level_two;
    t.program.state.current_level = 1;
    t.program.state.current_subject = 3;
    TestScreen* screen = open(S::level_one);
    screen->frame->item("level_menu_2")->trigger();
    screen->frame->item("subject_menu_two_3")->trigger();  // fine on Level One
    EXPECT_EQ(t.program.state.current_level, 1);
    // subject_menu_two_3 is word list 14 (10 lists in the first group plus index 3, plus 1), and
    // its screen restarts on Level One.
    EXPECT_EQ(t.program.state.current_subject, 14);
    auto* reopened = static_cast<TestScreen*>(without_level_two.current_screen());
    ASSERT_NE(reopened, nullptr);
    // Refused again, now on the reopened screen: level, subject and running score all stay.
    reopened->frame->item("level_menu_2")->trigger();
    EXPECT_EQ(t.program.state.current_level, 1);
    EXPECT_EQ(t.program.state.current_subject, 14);
    EXPECT_EQ(reopened->running_score, 35);
    EXPECT_TRUE(reopened->isVisible());
}

TEST_F(ScreenFrameTest, SubjectItemsRestartTheSameScreenOnTheNewSubject)
{
    t.program.state.current_level = 2;
    t.program.state.current_subject = 5;
    TestScreen* screen = open(S::level_two);
    screen->frame->item("subject_menu_two_3")->trigger();
    EXPECT_EQ(t.program.state.current_subject, 14);
    EXPECT_EQ(t.program.state.current_level, 2);
    auto* next = static_cast<TestScreen*>(switcher.current_screen());
    EXPECT_EQ(next->frame->kind(), S::level_two);
    EXPECT_TRUE(next->frame->item("subject_menu_two_3")->isChecked());

    next->frame->item("all_menu")->trigger();  // the random set, also when it was already checked
    EXPECT_EQ(t.program.state.current_subject, 0);
    EXPECT_EQ(static_cast<TestScreen*>(switcher.current_screen())->frame->kind(), S::level_two);
    // Three loads: the screen opened first plus the two restarts, the second coming even though
    // the random set was already chosen.
    EXPECT_EQ(TestScreen::loads, 3);
    EXPECT_FALSE(goodbye_shown());
}

TEST_F(ScreenFrameTest, ScoresScreenItemsOpenTheLevelJustPlayedOrTheChosenLevel)
{
    t.program.state.current_level = 3;
    t.program.state.current_subject = 5;
    t.program.state.marked_count = 3;
    // Marks three words so that a Marked Words game on Level Three can open.
    t.program.state.word_marks[7] = t.program.state.word_marks[9] = t.program.state.word_marks[700] = 1;
    TestScreen* scores = open(S::scores);
    // From scores, an item opens current_level's screen: Marked Words opens Level Three with
    // subject -1.
    scores->frame->item("marked_menu")->trigger();
    auto* three = static_cast<TestScreen*>(switcher.current_screen());
    EXPECT_EQ(three->frame->kind(), S::level_three);
    EXPECT_EQ(t.program.state.current_subject, -1);

    t.program.state.current_level = 5;
    t.program.state.current_subject = 5;
    scores = open(S::scores);
    // subject_menu_5 is word list 6, and it opens Level Five, the level just played.
    scores->frame->item("subject_menu_5")->trigger();
    EXPECT_EQ(static_cast<TestScreen*>(switcher.current_screen())->frame->kind(), S::level_five);
    EXPECT_EQ(t.program.state.current_subject, 6);
}

TEST_F(ScreenFrameTest, MovesToAMarkedWordsGameTheMarksCanNoLongerFillAreRefused)
{
    // Marked Words with 12 marked at load, but Unmark This Word has since left 9 on record.
    t.program.state.current_level = 1;
    t.program.state.current_subject = -1;
    t.program.state.marked_count = 12;
    for (int word = 1; word <= 9; ++word)
        t.program.state.word_marks[word] = 1;
    TestScreen* screen = open(S::level_one);
    ASSERT_TRUE(screen->frame->item("level_menu_4")->isEnabled());
    screen->frame->item("level_menu_4")->trigger();
    // The level screen was opened by hand, not by the switcher, so a null current screen means the
    // refused move opened nothing.
    EXPECT_EQ(switcher.current_screen(), nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(t.program.state.current_level, 1);
    EXPECT_EQ(screen->running_score, 35);
    EXPECT_FALSE(screen->frame->item("level_menu_4")->isChecked());
    EXPECT_TRUE(screen->frame->item("level_menu_1")->isChecked());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    // The refusal is told through one prompt that names the 10-mark minimum.
    EXPECT_TRUE(t.prompt.asked[0].text.contains("at least 10 marked words"));

    screen->frame->item("level_menu_3")->trigger();  // nine words still make a Level Three game
    EXPECT_NE(switcher.current_screen(), nullptr);
}

TEST_F(ScreenFrameTest, UnmarkItemsCallTheScreensHooks)
{
    // Marked Words with marks gives an enabled Unmark This Word, as in the state cases.
    t.program.state.current_subject = -1;
    t.program.state.marked_count = 4;
    TestScreen* screen = open(S::level_one);
    screen->frame->item("unmark_this_menu")->trigger();
    screen->frame->item("unmark_menu")->trigger();
    screen->frame->item("unmark_menu")->trigger();
    EXPECT_EQ(screen->unmark_this_calls, 1);
    EXPECT_EQ(screen->unmark_all_calls, 2);

    TestScreen* scores = open(S::scores);
    // Scores screens lack Unmark This Word, but Marked Words can still be turned off by this call.
    scores->frame->disable_marked_words();
    EXPECT_FALSE(scores->frame->item("marked_menu")->isEnabled());
}

TEST_F(ScreenFrameTest, HelpItemsReopenTheHelpScreenOnTheirTopicBesideTheScreen)
{
    TestScreen* screen = open(S::level_three);
    screen->frame->item("help_menu_2")->trigger();
    // HelpScreen::open_screen returns the help screen now open, if any.
    QPointer<HelpScreen> first = HelpScreen::open_screen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(t.program.state.help_topic, 2);
    screen->frame->item("help_menu_4")->trigger();
    HelpScreen* second = HelpScreen::open_screen();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.data());
    // The first help screen is either deleted or hidden once the second opens.
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    // Topic 4 is the learning tips text, matching the fifth help item.
    EXPECT_TRUE(second->findChild<QWidget*>("learning_tips_text")->isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->running_score, 35);
}

// A number is taken for a screen only where the code says so.
static_assert(!std::is_convertible_v<int, ScreenId>);

// The scores and welcome screens are screens of their own kind: no number,
// however large, opens them in place of a level. A number outside 0..5 names
// no screen at all, even where a screen was registered under it.
TEST_F(ScreenFrameTest, NoLevelNumberNamesTheScoresOrWelcomeScreen)
{
    // A welcome screen and a screen under number 6 are both registered, so the checks below cannot
    // pass merely for want of registrations.
    switcher.set_welcome_screen([](Program&) -> QWidget* { return new QWidget; });
    switcher.set_level_screen(6, [](Program&) -> QWidget* { return new QWidget; });
    EXPECT_TRUE(switcher.has_screen(ScreenId::scores()));
    EXPECT_TRUE(switcher.has_screen(ScreenId::welcome()));
    EXPECT_NE(ScreenId::scores(), ScreenId::welcome());
    // Numbers on both sides of 0 to 5, including two large ones that would clash with scores or
    // welcome if those were given numbers.
    for (const int number : {-1, 6, 100, 101}) {
        EXPECT_FALSE(ScreenId(number).names_a_screen()) << number;
        EXPECT_FALSE(switcher.has_screen(ScreenId(number))) << number;
        EXPECT_NE(ScreenId(number), ScreenId::scores()) << number;
        EXPECT_NE(ScreenId(number), ScreenId::welcome()) << number;
    }
    // Opening an unnamed number builds nothing, not even the screen registered under 6.
    EXPECT_EQ(switcher.open(ScreenId(100)), nullptr);
    EXPECT_EQ(switcher.open(ScreenId(6)), nullptr);
}

}  // namespace
