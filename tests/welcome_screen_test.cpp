/*
 * Tests the welcome screen by driving a real top-level WelcomeScreen with mouse clicks, keys and
 * menu actions, then checking what it shows and which screen it opens. The fixture points a
 * TestProgram at its own ScreenSwitcher, whose level and goodbye screens are bare widgets known
 * only by objectName, so a test learns what opened by looking for a visible window of that name
 * with shown_window. The program's prompt records every message box in asked and takes its replies
 * from answers, so the orientation note and the Quit question are checked without a real dialog.
 * Each test makes screens with make(), and the fixture's destructor deletes whatever windows
 * remain.
 */
#include "gui/shell/welcome_screen.h"

#include "gui/common/screen_look.h"
#include "gui/help/about_box.h"
#include "gui/help/help_screen.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/qt_printing.h"
#include "support/top_level_windows.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class WelcomeScreenTest : public ::testing::Test {
protected:
    // The switcher is built from t.program in the initializer list, which works only because t is
    // declared before switcher; swapping the two members would hand it an unconstructed program.
    WelcomeScreenTest() : switcher(t.program)
    {
        t.program.screens = &switcher;
        t.program.state.player_name = QStringLiteral("Ann Lee");
        t.program.state.player_first_name = QStringLiteral("Ann");
        // Level 1 is the case that shows the orientation note, as the first test expects; tests
        // that want no note set level 0, the value left when coming back from Study Words.
        t.program.state.current_level = 1;
        t.program.state.current_subject = 1;
        for (int level = 0; level <= 5; ++level)
            switcher.set_level_screen(level, [level](Program&) -> QWidget* {
                auto* screen = new QWidget;
                screen->setObjectName(QStringLiteral("level_screen_%1").arg(level));
                return screen;
            });
        switcher.set_goodbye_screen([](Program&) -> QWidget* {
            auto* goodbye = new QWidget;
            goodbye->setObjectName(QStringLiteral("goodbye_screen"));
            return goodbye;
        });
    }
    // Screens closed by a switch or a test can still exist, hidden or waiting for deferred
    // deletion; deleting them all keeps one test's windows out of the next test's shown_window
    // lookups.
    ~WelcomeScreenTest() override { delete_top_level_windows(); }

    // No show() is called here, yet the first test finds the screen visible straight after
    // construction. Nothing owns the raw pointer: tests either leave it to the destructor's
    // cleanup or hold it in a unique_ptr or QPointer.
    WelcomeScreen* make() { return new WelcomeScreen(t.program); }

    TestProgram t;
    ScreenSwitcher switcher;
};

TEST_F(WelcomeScreenTest, ANewPlayerIsGreetedWithSixOptionsNoneChosenAndTheOrientationNote)
{
    WelcomeScreen* welcome = make();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->windowTitle(), " Welcome to Quizzora !");
    EXPECT_EQ(welcome->welcome_label()->text(), "Welcome to Quizzora Ann Lee");
    EXPECT_EQ(welcome->pick_one_label()->text(), "Pick One:");
    EXPECT_EQ(welcome->help_note_label()->text(), "To learn more please access the \"Help\" menu at the top of the form.");
    const QStringList captions = {"Study Vocabulary",
                                  "Level One - Take Vocabulary Quiz",
                                  "Level Two - Take Vocabulary Quiz  - Type Two",
                                  "Level Three - Use Vocabulary Flip Cards",
                                  "Level Four - Play Vocabulary Matching Game",
                                  "Level Five - Take \"Type In The Answer\" Quiz"};
    // Each option sits 32 pixels below the one before: option 0 at y 83 and option 3 at 83 + 3 *
    // 32 = 179, the same place the looks table gives for level_option(3).
    for (int i = 0; i < 6; ++i) {
        QRadioButton* option = welcome->findChild<QRadioButton*>(QStringLiteral("level_option_%1").arg(i));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), captions[i]);
        EXPECT_TRUE(option->isEnabled());
        EXPECT_FALSE(option->isChecked());
        EXPECT_EQ(option->geometry(), QRect(110, 83 + 32 * i, 401, 25));
    }
    // The focus starts on the frameless focus box, not on an option, so no option is checked
    // before the player acts.
    EXPECT_EQ(welcome->focusWidget(), welcome->focus_box());

    // Places (twips / 15), fonts and colours of the other controls.
    struct Look {
        QWidget* control;
        QRect place;  // an empty size: the label sizes itself to its text
        double points;
        bool bold;
        QColor colour;
    };
    const Look looks[] = {
        {welcome->welcome_label(), QRect(110, 32, 0, 0), 14.25, true, Qt::white},
        {welcome->pick_one_label(), QRect(110, 59, 81, 25), 12, true, Qt::white},
        {welcome->help_note_label(), QRect(110, 270, 411, 25), 9.75, false, Qt::yellow},
        {welcome->level_option(3), QRect(110, 179, 401, 25), 12, false, Qt::white},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.control->objectName().toStdString());
        EXPECT_EQ(look.control->pos(), look.place.topLeft());
        // Only the position is compared for the greeting, whose place has an empty size; the check
        // after the loop requires instead that it sizes itself to its size hint.
        if (!look.place.size().isEmpty()) {
            EXPECT_EQ(look.control->size(), look.place.size());
        }
        EXPECT_EQ(look.control->font().family(), "Comic Sans MS");
        EXPECT_DOUBLE_EQ(look.control->font().pointSizeF(), look.points);
        EXPECT_EQ(look.control->font().bold(), look.bold);
        EXPECT_EQ(look.control->palette().color(QPalette::WindowText), look.colour);
    }
    EXPECT_EQ(welcome->welcome_label()->size(), welcome->welcome_label()->sizeHint());
    EXPECT_EQ(welcome->focus_box()->geometry(), QRect(38, 272, 6, 25));
    EXPECT_FALSE(welcome->focus_box()->hasFrame());

    // Exactly one box was asked, and it is the orientation note that level 1 brings.
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    const auto& note = t.prompt.asked[0];
    EXPECT_EQ(note.title, "Initial Orientation");
    EXPECT_EQ(note.icon, QMessageBox::Information);
    EXPECT_EQ(note.buttons, QMessageBox::Ok);
    EXPECT_EQ(note.text,
              "Welcome to Quizzora.  Our Blitzcram program has two basic options, the Blitzcram option and the "
              "Deep Learning option.  If your time is limited or your exam is coming up soon, our Blitzcram option "
              "is your best bet.  To see the instructions for the Blitzcram click on the Blitzcram Instructions "
              "selection from the Help menu at the top of the form.  If you have enough time, we strongly recommend "
              "you use all five levels of our program.  This is covered in Deep Learning Instructions which you "
              "pick from the Help Menu at the top of the form.");

    // The bar: Help with six topics and About, then Exit.
    QMenuBar* bar = welcome->menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "Help");
    EXPECT_EQ(bar->actions()[0]->menu()->objectName(), "help_grand_menu");
    EXPECT_EQ(bar->actions()[0]->menu()->actions().size(), 7);
    EXPECT_EQ(bar->actions()[1]->text(), "Exit");
    EXPECT_EQ(bar->actions()[1]->objectName(), "exit_menu");
}

TEST_F(WelcomeScreenTest, TheGreetingStaysOnTheWindowWhateverTheNamesLength)
{
    t.program.state.current_level = 0;
    const QString long_name = QStringLiteral("Maximiliana Wilhelmina Bartholomew-Featherstonehaugh the Third");
    for (const QString& name : {QStringLiteral("Ann Lee"), long_name}) {
        t.program.state.player_name = name;
        std::unique_ptr<WelcomeScreen> welcome(make());
        const QString greeting = QStringLiteral("Welcome to Quizzora ") + name;
        const QLabel* label = welcome->welcome_label();
        // Both a short and a very long name must keep the greeting's right edge inside the central
        // widget; the full greeting always stays in accessibleName.
        EXPECT_LE(label->geometry().right(), welcome->centralWidget()->width()) << name.toStdString();
        EXPECT_EQ(label->accessibleName(), greeting);
        // A long name is cut with an ellipsis at the end and the whole greeting moves to the
        // tooltip.
        if (name == long_name) {
            EXPECT_TRUE(label->text().startsWith(QStringLiteral("Welcome to Quizzora Maximiliana")));
            EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
            EXPECT_EQ(label->toolTip(), greeting);
        } else {
            EXPECT_EQ(label->text(), greeting);
        }
    }
}

// The greeting runs to the board's edge, where the wooden frame begins: a name
// that just fits is shown whole, one letter more is cut there.
TEST_F(WelcomeScreenTest, TheGreetingIsCutOnlyAtTheBoardsEdge)
{
    t.program.state.current_level = 0;
    const QString before = QStringLiteral("Welcome to Quizzora ");
    std::unique_ptr<WelcomeScreen> probe(make());
    const QFontMetrics metrics = probe->welcome_label()->fontMetrics();
    // The board's edge is the central widget's width less the wooden frame's width taken from
    // screen_look.
    const int board_edge = probe->centralWidget()->width() - screen_look::sign_in_board_frame;
    QString fitting = QStringLiteral("Ann ");
    // Letters are added while one more 'm' would still fit, so fitting is the longest such name:
    // with it the greeting ends at or before the edge, and with one letter more it would pass it.
    while (probe->welcome_label()->x() + metrics.horizontalAdvance(before + fitting + QLatin1Char('m')) <= board_edge)
        fitting += QLatin1Char('m');
    // The probe only measured fonts and places; it is deleted so that the next screen is made
    // alone.
    probe.reset();

    t.program.state.player_name = fitting;
    std::unique_ptr<WelcomeScreen> welcome(make());
    EXPECT_EQ(welcome->welcome_label()->text(), before + fitting);
    EXPECT_LE(welcome->welcome_label()->geometry().right(), board_edge);
    welcome.reset();

    t.program.state.player_name = fitting + QLatin1Char('m');
    welcome.reset(make());
    EXPECT_TRUE(welcome->welcome_label()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(welcome->welcome_label()->geometry().right(), board_edge);
}

TEST_F(WelcomeScreenTest, LevelsFourAndFiveNeedTenMarkedWordsOnTheMarkedWords)
{
    struct Case {
        int subject, marked_count;
        bool enabled;
    };
    // Subject -1 needs ten marked words: 9 or 0 leave options 4 and 5 disabled, and 10 enables
    // them. Any other subject (3, 0, 42) enables them whatever the count. Options 0 to 3 are
    // enabled in every case.
    const Case cases[] = {{-1, 9, false}, {-1, 10, true}, {-1, 0, false}, {3, 0, true}, {0, 2, true}, {42, 9, true}};
    t.program.state.current_level = 0;  // back from Study Words: no note
    for (const Case& c : cases) {
        t.program.state.current_subject = c.subject;
        t.program.state.marked_count = c.marked_count;
        std::unique_ptr<WelcomeScreen> welcome(make());
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(welcome->level_option(i)->isEnabled(), i < 4 || c.enabled)
                << c.subject << " " << c.marked_count << " option " << i;
    }
    // Level 0 means no orientation note, so not one box is asked across all six screens.
    EXPECT_TRUE(t.prompt.asked.empty());
}

// A click anywhere in an option's box counts: on its dot, or far to the right
// of its caption.
TEST_F(WelcomeScreenTest, ClickingAnOptionOpensItsLevelWithoutTheGoodbyeScreen)
{
    // x 8 clicks on level 0's dot; width minus 2 clicks far to the right of the caption for levels
    // 3 and 5.
    for (const auto& [level, at_dot] : {std::pair{0, true}, {3, false}, {5, false}}) {
        QPointer<WelcomeScreen> welcome = make();
        QRadioButton* option = welcome->level_option(level);
        const int x = at_dot ? 8 : option->width() - 2;
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(x, option->height() / 2));
        EXPECT_EQ(t.program.state.current_level, level);
        EXPECT_TRUE(t.program.state.switching_screens);
        // The screen may be deleted or only hidden by the switch; the QPointer lets either count
        // without touching a dangling pointer.
        EXPECT_TRUE(welcome.isNull() || !welcome->isVisible());
        EXPECT_NE(shown_window(QStringLiteral("level_screen_%1").arg(level)), nullptr);
        EXPECT_EQ(shown_window("goodbye_screen"), nullptr);
    }
}

// Tab brings the focus to the options and the arrow keys move it among the
// enabled ones, choosing nothing; Space, Return or Enter opens the level of
// the focused option.
TEST_F(WelcomeScreenTest, TabAndArrowKeysMoveTheFocusOnlyAndSpaceOrEnterChooses)
{
    struct Case {
        int subject, marked_count, from;
        Qt::Key key;
        int focused;
        Qt::Key choose;
    };
    // Down from 0 reaches 1 and Up from 2 reaches 1; Down at 5 and Up at 0 stay where they are;
    // Right does not move. With subject -1 and only 5 marked words, options 4 and 5 are disabled,
    // so Down from 3 stays on 3.
    const Case cases[] = {
        {3, 0, 0, Qt::Key_Down, 1, Qt::Key_Space},  {3, 0, 2, Qt::Key_Up, 1, Qt::Key_Return},
        {3, 0, 5, Qt::Key_Down, 5, Qt::Key_Enter},  {3, 0, 0, Qt::Key_Up, 0, Qt::Key_Space},
        {3, 0, 2, Qt::Key_Right, 2, Qt::Key_Space}, {-1, 5, 3, Qt::Key_Down, 3, Qt::Key_Space},
    };
    t.program.state.current_level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.from << " key " << c.key);
        t.program.state.current_subject = c.subject;
        t.program.state.marked_count = c.marked_count;
        // Reset every case, since the previous case's choice left its level in current_level.
        t.program.state.current_level = 0;
        QPointer<WelcomeScreen> welcome = make();
        welcome->activateWindow();
        // Key clicks reach the focus only once the window is active, which on the offscreen
        // platform has to be waited for.
        ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
        // Tab moves from the focus box to option 0; the Down presses that follow walk to the
        // case's starting option.
        QTest::keyClick(welcome->focus_box(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), welcome->level_option(0));
        for (int step = 0; step < c.from; ++step)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), welcome->level_option(c.from));

        QTest::keyClick(welcome->level_option(c.from), c.key);
        ASSERT_TRUE(welcome && welcome->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), welcome->level_option(c.focused));
        EXPECT_EQ(t.program.state.current_level, 0);
        for (int level = 0; level < WelcomeScreen::option_count; ++level)
            EXPECT_FALSE(welcome->level_option(level)->isChecked());

        QTest::keyClick(QApplication::focusWidget(), c.choose);
        EXPECT_EQ(t.program.state.current_level, c.focused);
        EXPECT_NE(shown_window(QStringLiteral("level_screen_%1").arg(c.focused)), nullptr);
        EXPECT_TRUE(welcome.isNull() || !welcome->isVisible());
        // Removes this case's welcome screen and opened level, so the next case's lookups find
        // only its own windows.
        delete_top_level_windows();
    }
}

// The bar answers the keyboard as any menu bar does: Alt, then the arrow keys
// and Enter.
TEST_F(WelcomeScreenTest, TheMenusAnswerTheKeyboard)
{
    t.program.state.current_level = 0;
    WelcomeScreen* welcome = make();
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    auto press = [](QWidget* to, Qt::Key key) { QTest::keyClick(to, key); };

    // Alt on the focused widget puts the menu bar in keyboard mode, and Down then opens the first
    // menu, Help.
    press(QApplication::focusWidget(), Qt::Key_Alt);
    press(welcome->menuBar(), Qt::Key_Down);
    QMenu* help = welcome->menuBar()->findChild<QMenu*>("help_grand_menu");
    // The menu opens asynchronously, so the test waits up to 2000 ms for it to become visible.
    ASSERT_TRUE(QTest::qWaitFor([help] { return help->isVisible(); }, 2000));
    press(help, Qt::Key_Down);
    // Down then Return picks Help's first item: topic 1, the features text.
    press(help, Qt::Key_Return);
    EXPECT_EQ(t.program.state.help_topic, 1);
    ASSERT_NE(HelpScreen::open_screen(), nullptr);
    EXPECT_TRUE(HelpScreen::open_screen()->findChild<QWidget*>("features_text")->isVisible());

    // The help screen took the activation, so the welcome screen is activated again before the bar
    // can get keys.
    welcome->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(welcome));
    // No is queued so that Exit only asks and opens nothing.
    t.prompt.answers = {QMessageBox::No};
    press(QApplication::focusWidget(), Qt::Key_Alt);
    // Right moves the bar from Help to Exit, which Return triggers.
    press(welcome->menuBar(), Qt::Key_Right);
    press(welcome->menuBar(), Qt::Key_Return);
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].title, "Quit?");
}

TEST_F(WelcomeScreenTest, SpaceChoosesTheFocusedOption)
{
    t.program.state.current_level = 0;
    WelcomeScreen* welcome = make();
    welcome->level_option(0)->setFocus();
    QTest::keyClick(welcome->level_option(0), Qt::Key_Space);
    EXPECT_NE(shown_window("level_screen_0"), nullptr);
}

TEST_F(WelcomeScreenTest, ExitAsksAndYesLeavesTheWelcomeScreenOpenBehindTheGoodbyeScreen)
{
    WelcomeScreen* welcome = make();
    QAction* exit = welcome->menuBar()->findChild<QAction*>("exit_menu");
    // With No nothing opens; with Yes the goodbye screen opens while the welcome screen stays
    // visible and its options keep their state.
    t.prompt.answers = {QMessageBox::No};
    exit->trigger();
    EXPECT_EQ(t.prompt.asked.back().title, "Quit?");
    EXPECT_EQ(shown_window("goodbye_screen"), nullptr);
    t.prompt.answers = {QMessageBox::Yes};
    exit->trigger();
    EXPECT_NE(shown_window("goodbye_screen"), nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(welcome->level_option(2)->isEnabled());
}

TEST_F(WelcomeScreenTest, ClosingTheWindowOpensTheGoodbyeScreen)
{
    // Even with switching_screens left true, closing the window still opens the goodbye screen.
    t.program.state.switching_screens = true;  // left set by the study screen's switch
    WelcomeScreen* welcome = make();
    welcome->close();
    EXPECT_NE(shown_window("goodbye_screen"), nullptr);
}

TEST_F(WelcomeScreenTest, HelpAndAboutItemsOpenBesideTheWelcomeScreen)
{
    WelcomeScreen* welcome = make();
    // help_menu_3 sets topic 3 and shows the blitzcram_instructions part of the one help screen.
    welcome->menuBar()->findChild<QAction*>("help_menu_3")->trigger();
    HelpScreen* help = HelpScreen::open_screen();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->findChild<QWidget*>("blitzcram_instructions")->isVisible());
    EXPECT_EQ(t.program.state.help_topic, 3);
    welcome->menuBar()->findChild<QAction*>("about_menu")->trigger();
    bool about_open = false;
    // The About box is found by its type among the visible top-level windows, since it has no name
    // to look up.
    for (QWidget* window : QApplication::topLevelWidgets())
        about_open = about_open || (qobject_cast<AboutBox*>(window) && window->isVisible());
    EXPECT_TRUE(about_open);
    EXPECT_TRUE(welcome->isVisible());
}

}  // namespace
