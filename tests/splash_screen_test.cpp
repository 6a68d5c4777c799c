// The splash screen driven for real (offscreen): the score log and the roster
// it builds, the large-fonts question and the hand-over to the sign-in screen.
#include "gui/shell/splash_screen.h"
#include "core/startup/small_fonts_check.h"
#include "support/qt_printing.h"
#include "support/shell_screens.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The display measures are handed to the splash as functions; by the small-fonts rule, 96 dpi at
// ratio 1 is not asked about and 120 dpi is.
DisplayMeasure ordinary_display() { return {96, 1.0}; }
DisplayMeasure large_fonts_display() { return {120, 1.0}; }

using Splash = ShellScreens;

TEST_F(Splash, LoadSwitchesSoundOnMakesTheLogAndListsPlayersInOrderOfFirstRecord)
{
    // Sound starts off so the test can see load turn it on.
    t.program.state.sound_on = false;
    // The roster keeps each name at the place of its first record, and "ann" differs from "Ann" by
    // case, so it gets a place of its own: three players.
    write_file(t.path("lexidrome.txt"), record("Ann", 1, 3) + record("Bob", 2, 4) + record("Ann", 3, 5)
                                            + record("ann", 1, 1));
    auto* splash = new SplashScreen(t.program, ordinary_display);
    ASSERT_TRUE(splash->load());

    // An ordinary display asks no question.
    EXPECT_TRUE(t.prompt.asked.empty());
    EXPECT_TRUE(t.program.state.sound_on);
    ASSERT_EQ(t.program.state.player_count, 3);
    EXPECT_EQ(t.program.state.player_names[0], "Ann");
    EXPECT_EQ(t.program.state.player_names[1], "Bob");
    EXPECT_EQ(t.program.state.player_names[2], "ann");
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->size(), QSize(536, 284));
    EXPECT_EQ(splash->title_label()->text(), "Quizzora");
    EXPECT_EQ(splash->version_label()->text(), "Version 1.0");
    // Ticks every 1000 ms; the hand-over comes on the third tick, so about three seconds after
    // load.
    EXPECT_EQ(splash->hand_over_timer()->interval(), 1000);
    EXPECT_TRUE(splash->hand_over_timer()->isActive());
}

TEST_F(Splash, MissingScoreLogIsCreatedEmptyAndGivesAnEmptyRoster)
{
    auto* splash = new SplashScreen(t.program, ordinary_display);
    ASSERT_TRUE(splash->load());
    EXPECT_TRUE(QFile::exists(t.path("lexidrome.txt")));
    // Created with zero bytes.
    EXPECT_EQ(read_file(t.path("lexidrome.txt")), QByteArray());
    EXPECT_EQ(t.program.state.player_count, 0);
}

TEST_F(Splash, ScoreLogThatCannotBeMadeIsToldAndStartUpGoesOn)
{
    // A working folder that does not exist, so the score log cannot be created.
    t.program.working_dir = t.path("no such folder");
    auto* splash = new SplashScreen(t.program, ordinary_display);
    // The failure is told through one message, but load still returns true and the splash shows.
    ASSERT_TRUE(splash->load());
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_FALSE(t.prompt.asked[0].text.isEmpty());
    EXPECT_EQ(t.program.state.player_count, 0);
    EXPECT_TRUE(splash->isVisible());
}

TEST_F(Splash, LargeFontsQuestionHasItsExactWords)
{
    auto* splash = new SplashScreen(t.program, large_fonts_display);
    // Yes to the only question lets start-up go on.
    t.prompt.answers = {QMessageBox::Yes};
    ASSERT_TRUE(splash->load());

    ASSERT_EQ(t.prompt.asked.size(), 1u);
    const auto& asked = t.prompt.asked[0];
    EXPECT_EQ(asked.title, "Please Change Screen Resolution");
    EXPECT_EQ(asked.icon, QMessageBox::Warning);
    EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked.default_button, QMessageBox::Yes);
    EXPECT_EQ(asked.text,
              "Quizzora requires small fonts (the default windows setting) to display properly.\r\r"
              "To change your fonts:\r"
              "1.  Right click anywhere on your Desktop\r"
              "2.  Select Properties\r"
              "3.  Click on Settings\r"
              "4.  click on the advanced button\r"
              "5. Select small fonts\r\r"
              "Click on yes if you'd like to continue the game anyway\r"
              "Click on no if you'd like to exit the game and adjust your screen settings");
    // After Yes, load does its normal work: sound on and the log made.
    EXPECT_TRUE(t.program.state.sound_on);
    EXPECT_TRUE(QFile::exists(t.path("lexidrome.txt")));
    // The fixture's exit_code stays unset unless the program is ended.
    EXPECT_FALSE(exit_code.has_value());
}

TEST_F(Splash, NoToTheFontsQuestionEndsTheProgramBeforeAnyFileIsTouched)
{
    t.program.state.sound_on = false;
    auto* splash = new SplashScreen(t.program, large_fonts_display);
    t.prompt.answers = {QMessageBox::No};
    // No makes load return false and ends the program with exit code 0.
    EXPECT_FALSE(splash->load());
    EXPECT_EQ(exit_code, 0);
    EXPECT_FALSE(QFile::exists(t.path("lexidrome.txt")));
    // Sound stays off and no log is made: the question comes before both.
    EXPECT_FALSE(t.program.state.sound_on);
    EXPECT_FALSE(splash->isVisible());
    // Never shown, so the test deletes it itself.
    delete splash;
}

TEST_F(Splash, HandsOverToSignInOnTheThirdTick)
{
    // QPointer with WA_DeleteOnClose, so the checks after the hand-over still work if the splash
    // has been deleted.
    QPointer<SplashScreen> splash = new SplashScreen(t.program, ordinary_display);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    ASSERT_TRUE(splash->load());
    // The tick slot is called directly instead of waiting on the timer.
    splash->hand_over_timer_ticked();
    splash->hand_over_timer_ticked();
    EXPECT_FALSE(splash->close());  // a close key can't end it before the hand-over
    EXPECT_TRUE(open_screens<SignInScreen>().isEmpty());
    EXPECT_TRUE(splash->isVisible());

    splash->hand_over_timer_ticked();
    ASSERT_EQ(open_screens<SignInScreen>().size(), 1);
    // Either deleted, leaving the QPointer null, or hidden.
    EXPECT_TRUE(!splash || !splash->isVisible());
    EXPECT_EQ(t.program.state.current_subject, 1);  // the sign-in load made it 1
}

}  // namespace
