// The sign-in screen driven for real (offscreen): new and returning players,
// the names it refuses, the player files it reads and writes, and where each
// sign-in leads.
#include "gui/shell/sign_in_screen.h"
#include "core/players/player_files.h"
#include "support/qt_printing.h"
#include "support/shell_screens.h"
#include "support/top_level_windows.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SignIn = ShellScreens;

// Names are sorted ignoring case, so bob, Ann, Carl lists as Ann, bob, Carl.
TEST_F(SignIn, ShowsItsControlsWithOkDisabledAndTheRosterSortedWithoutRegardToCase)
{
    set_roster({"bob", "Ann", "Carl"});
    SignInScreen* form = open_sign_in();
    EXPECT_EQ(form->windowTitle(), " Quizzora Sign In");
    EXPECT_EQ(form->size(), QSize(640, 339));
    EXPECT_EQ(form->findChild<QLabel*>("welcome_heading")->text(), "Welcome to Quizzora");
    EXPECT_EQ(form->findChild<QLabel*>("sign_in_heading")->text(), "Please sign in:");
    EXPECT_EQ(form->findChild<QLabel*>("new_player_note")->text(),
              "First time players, please type your name.  When you're done, click OK.");
    EXPECT_EQ(form->findChild<QLabel*>("returning_player_note")->text(), "Otherwise, please select your name from the list.");
    EXPECT_EQ(form->player_name_textbox()->geometry(), QRect(344, 92, 153, 27));
    EXPECT_EQ(form->ok_button()->text(), "OK");
    EXPECT_FALSE(form->ok_button()->isEnabled());

    QStringList listed;
    for (int i = 0; i < form->player_name_list()->count(); ++i)
        listed << form->player_name_list()->item(i)->text();
    EXPECT_EQ(listed, QStringList({"Ann", "bob", "Carl"}));
}

TEST_F(SignIn, AnyChangeOfTheTextEnablesOkAndAnEmptyNameIsRefused)
{
    SignInScreen* form = open_sign_in();
    QTest::keyClicks(form->player_name_textbox(), "A");
    EXPECT_TRUE(form->ok_button()->isEnabled());
    // OK is turned off by hand so that the Backspace below must turn it on again.
    form->ok_button()->setEnabled(false);
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Backspace);
    EXPECT_TRUE(form->ok_button()->isEnabled());  // emptying counts as a change

    // An empty name gets a warning, turns OK off again, plays no tune and shows no next screen.
    QTest::mouseClick(form->ok_button(), Qt::LeftButton);
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].title, "Name");
    EXPECT_EQ(t.prompt.asked[0].text, "You must enter your name to play!");
    EXPECT_EQ(t.prompt.asked[0].icon, QMessageBox::Warning);
    EXPECT_EQ(t.prompt.asked[0].buttons, QMessageBox::Ok);
    EXPECT_FALSE(form->ok_button()->isEnabled());
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(t.cues.played.empty());
    EXPECT_EQ(shown_target(), nothing_shown);
}

TEST_F(SignIn, RosterNameInAnyCaseIsRefusedAndTheTypedTextStays)
{
    set_roster({"Ann"});
    // Roster names are compared ignoring case, so each spelling of Ann is refused.
    for (const char* typed : {"Ann", "ann", "ANN"}) {
        t.prompt.asked.clear();
        SignInScreen* form = open_sign_in();
        QTest::keyClicks(form->player_name_textbox(), typed);
        QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
        ASSERT_EQ(t.prompt.asked.size(), 1u) << typed;
        EXPECT_EQ(t.prompt.asked[0].title, "Name Error");
        EXPECT_EQ(t.prompt.asked[0].text, "Sorry, your first name is already being used by another player.  "
                                          "Please enter your first and last name.");
        EXPECT_EQ(form->player_name_textbox()->text(), typed);
        EXPECT_FALSE(form->ok_button()->isEnabled());
        // A refused name creates no marks file under the typed name.
        EXPECT_FALSE(QFile::exists(t.path(QString(typed) + ".txt")));
        // Deleted here so that each round starts from a fresh form.
        delete form;
    }
}

TEST_F(SignIn, NameThatMakesNoPlainFileNameIsRefusedAndChangesNoFile)
{
    SignInScreen* form = open_sign_in();
    // A name holding a path part is refused before any file is touched.
    QTest::keyClicks(form->player_name_textbox(), "../Ann");
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].title, "Name Error");
    EXPECT_TRUE(t.program.state.player_name.isEmpty());
    EXPECT_TRUE(form->isVisible());
    // The folder stays empty: no marks file is written anywhere in it.
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files), QStringList());
}

TEST_F(SignIn, NewPlayerGetsZeroMarksAndLandsOnTheWelcomeScreen)
{
    QPointer<SignInScreen> form = open_sign_in();
    // Enter signs in even though OK was disabled again in between.
    QTest::keyClicks(form->player_name_textbox(), "Mary Ann Lee");
    // Turned off so that the Enter below is seen to sign in regardless of OK.
    form->ok_button()->setEnabled(false);
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);

    EXPECT_TRUE(t.prompt.asked.empty());
    // One tune plays, as sound is on by default here.
    EXPECT_EQ(t.cues.played, std::vector<Cue>{Cue::music});
    EXPECT_EQ(t.program.state.player_name, "Mary Ann Lee");
    // The first name is the text before the first blank.
    EXPECT_EQ(t.program.state.player_first_name, "Mary");
    EXPECT_EQ(t.program.state.current_level, 1);
    EXPECT_EQ(t.program.state.current_subject, 1);
    EXPECT_FALSE(t.program.state.switching_screens);
    // A new player gets a marks file of 840 lines, each "0".
    EXPECT_EQ(read_file(t.path("Mary Ann Lee.txt")), QByteArray("0\r\n").repeated(840));
    // The form is either deleted or hidden, and no goodbye screen opens on the way to the welcome
    // screen.
    EXPECT_TRUE(!form || !form->isVisible());
    EXPECT_EQ(shown_target(), ScreenId::welcome());
    EXPECT_TRUE(open_screens<GoodbyeScreen>().isEmpty());
}

TEST_F(SignIn, NewPlayerNameKeepsItsTrailingBlankAndSoundOffPlaysNoTune)
{
    t.program.state.sound_on = false;
    SignInScreen* form = open_sign_in();
    QTest::keyClicks(form->player_name_textbox(), "Bob ");
    QTest::mouseClick(form->ok_button(), Qt::LeftButton);
    // The full name keeps its trailing blank, and so does the file name, while the first name
    // drops it.
    EXPECT_EQ(t.program.state.player_name, "Bob ");
    EXPECT_EQ(t.program.state.player_first_name, "Bob");
    EXPECT_TRUE(QFile::exists(t.path("Bob .txt")));
    EXPECT_TRUE(t.cues.played.empty());
}

TEST_F(SignIn, MarksFileThatCannotBeWrittenIsToldAndThePlayerStays)
{
    // The working folder does not exist, so the marks file cannot be written.
    t.program.working_dir = t.path("no such folder");
    SignInScreen* form = open_sign_in();
    QTest::keyClicks(form->player_name_textbox(), "Zed");
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_FALSE(t.prompt.asked[0].text.isEmpty());
    // A failed write leaves the player unsigned, the form open and OK off.
    EXPECT_TRUE(t.program.state.player_name.isEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->ok_button()->isEnabled());
    EXPECT_EQ(shown_target(), nothing_shown);
}

TEST_F(SignIn, ReturningPlayerResumesTheLevelAndSubjectOfHisLastRecord)
{
    struct Case {
        const char* name;
        int level;
        int subject;
    };
    // Ann's last record is Level Two on a random set, after a higher level on
    // word list 7; Bob's last is Level Three on word list 7.
    const QByteArray log = record("Ann", 3, 7) + record("Bob", 3, 7) + record("Ann", 2, 0) + record("ann", 5, 9);
    for (const Case& c : {Case{"Ann", 2, 0}, Case{"Bob", 3, 7}, Case{"ann", 5, 9}}) {
        // Rewritten each round, with level and subject zeroed, so that the values checked must
        // come from the log.
        write_file(t.path("lexidrome.txt"), log);
        write_file(t.path(QString(c.name) + ".txt"), QByteArray("0\r\n").repeated(840));
        t.program.state.current_level = 0;
        t.program.state.current_subject = 0;
        set_roster({"Ann", "Bob", "ann"});
        SignInScreen* form = open_sign_in();
        const auto found = form->player_name_list()->findItems(c.name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        // Clicks at the centre of the row that holds the name.
        QTest::mouseClick(form->player_name_list()->viewport(), Qt::LeftButton, {},
                          form->player_name_list()->visualItemRect(found[0]).center());

        EXPECT_EQ(t.program.state.player_name, c.name);
        EXPECT_EQ(t.program.state.current_level, c.level) << c.name;
        EXPECT_EQ(t.program.state.current_subject, c.subject) << c.name;
        EXPECT_EQ(shown_target(), ScreenId(c.level)) << c.name;
        EXPECT_TRUE(t.prompt.asked.empty());
        EXPECT_TRUE(open_screens<GoodbyeScreen>().isEmpty());
        // Hides this round's screens so that the next round's target comes from its own sign-in.
        for (QWidget* w : open_screens<QWidget>())
            w->hide();
    }
    EXPECT_EQ(t.cues.played, std::vector<Cue>(3, Cue::music));  // one tune per sign-in
}

TEST_F(SignIn, ReturningPlayerGetsHisMarks)
{
    QByteArray marks;
    for (int k = 1; k <= 840; ++k)
        marks += (k == 5 || k == 12) ? "1\r\n" : "0\r\n";
    write_file(t.path("Ann Lee.txt"), marks);
    write_file(t.path("lexidrome.txt"), record("Ann Lee", 1, 3));
    set_roster({"Ann Lee"});
    SignInScreen* form = open_sign_in();
    click_name(form, 0);

    EXPECT_EQ(t.program.state.player_name, "Ann Lee");
    EXPECT_EQ(t.program.state.player_first_name, "Ann");
    EXPECT_EQ(t.program.state.marked_count, 2);
    EXPECT_EQ(t.program.state.marked_words[1], 5);
    EXPECT_EQ(t.program.state.marked_words[2], 12);
    EXPECT_EQ(shown_target(), ScreenId(1));
}

// The arrow keys only move the highlight, so that a player reaches his own
// name past the others; Enter or Space signs in the highlighted one.
TEST_F(SignIn, ArrowKeysMoveTheHighlightAndEnterOrSpaceSignsItIn)
{
    write_file(t.path("lexidrome.txt"), record("Ann", 1, 3) + record("Bob", 2, 5) + record("Cy", 3, 1));
    write_file(t.path("Bob.txt"), QByteArray("0\r\n").repeated(840));
    set_roster({"Ann", "Bob", "Cy"});
    for (const Qt::Key choose : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(choose);
        t.program.state.player_name.clear();
        SignInScreen* form = open_sign_in();
        QListWidget* list = form->player_name_list();
        // Focus is sent by hand as if by Tab, since the offscreen form gets no real focus.
        QFocusEvent tabbed_in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list, &tabbed_in);
        QTest::keyClick(list, choose);  // nothing highlighted yet: no one signs in
        EXPECT_TRUE(form->isVisible());

        // The first Down highlights the first name; none of the moves signs in.
        for (const Qt::Key move : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
            QTest::keyClick(list, move);
        // Down moves through Ann, Bob and Cy, and Up goes back to Bob.
        ASSERT_EQ(list->selectedItems().size(), 1);
        EXPECT_EQ(list->selectedItems().first()->text(), "Bob");
        EXPECT_TRUE(t.program.state.player_name.isEmpty());
        EXPECT_EQ(shown_target(), nothing_shown);

        QTest::keyClick(list, choose);
        EXPECT_EQ(t.program.state.player_name, "Bob");
        // Bob's record is Level Two, so his level screen is what opens.
        EXPECT_EQ(shown_target(), ScreenId(2));
        EXPECT_FALSE(form->isVisible());
        for (QWidget* window : QApplication::topLevelWidgets())
            if (dynamic_cast<StandInScreen*>(window))
                window->hide();
    }
}

TEST_F(SignIn, MissingMarksFileIsToldOnceAndThePlayerGoesOnWithNoMarks)
{
    write_file(t.path("lexidrome.txt"), record("Ann", 1, 3));
    set_roster({"Ann"});
    // A stale count from before, which must drop to 0.
    t.program.state.marked_count = 7;
    SignInScreen* form = open_sign_in();
    click_name(form, 0);

    // A missing marks file is told once, and the player still reaches his resumed level.
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_FALSE(t.prompt.asked[0].text.isEmpty());
    EXPECT_EQ(t.program.state.marked_count, 0);
    EXPECT_EQ(shown_target(), ScreenId(1));
    // Made whole at once, so the level screen reading it finds nothing to tell.
    EXPECT_EQ(read_file(t.path("Ann.txt")), QByteArray("0\r\n").repeated(840));
}

TEST_F(SignIn, ShortMarksFileIsToldOnceAndWrittenWholeWithTheMarksItHeld)
{
    write_file(t.path("lexidrome.txt"), record("Ann", 1, 3));
    write_file(t.path("Ann.txt"), "0\r\n1\r\n2\r\n");
    set_roster({"Ann"});
    SignInScreen* form = open_sign_in();
    click_name(form, 0);

    EXPECT_EQ(t.prompt.asked.size(), 1u);
    // Only the line holding 1 counts as a mark; the line holding 2 does not.
    EXPECT_EQ(t.program.state.marked_count, 1);
    // The three lines read are kept, and 837 zero lines bring the file to 840.
    EXPECT_EQ(read_file(t.path("Ann.txt")), "0\r\n1\r\n2\r\n" + QByteArray("0\r\n").repeated(837));
}

TEST_F(SignIn, ReturningPlayerWithNoUsableRecordLandsOnTheWelcomeScreen)
{
    write_file(t.path("lexidrome.txt"), record("Ann", 9, 3));  // a level that does not exist
    write_file(t.path("Ann.txt"), QByteArray("0\r\n").repeated(840));
    set_roster({"Ann"});
    SignInScreen* form = open_sign_in();
    click_name(form, 0);
    EXPECT_EQ(shown_target(), ScreenId::welcome());
    // An unusable record leaves the level at 1 and opens the welcome screen.
    EXPECT_EQ(t.program.state.current_level, 1);
    EXPECT_TRUE(t.prompt.asked.empty());  // start-up has told of the damaged record
}

TEST_F(SignIn, ResumeOnALevelWithoutAScreenFallsBackToTheWelcomeScreen)
{
    write_file(t.path("lexidrome.txt"), record("Ann", 4, 3));  // no stand-in for Level Four here
    write_file(t.path("Ann.txt"), QByteArray("0\r\n").repeated(840));
    set_roster({"Ann"});
    SignInScreen* form = open_sign_in();
    click_name(form, 0);
    // The level from the record is kept even though its screen cannot open.
    EXPECT_EQ(t.program.state.current_level, 4);
    EXPECT_EQ(shown_target(), ScreenId::welcome());
}

// The roster holds 1001 names; a player it left out still has his score
// records and his marks, and typing his name must not replace them with zeros.
TEST_F(SignIn, PlayerLeftOutOfAFullRosterKeepsHisMarksWhenHeTypesHisName)
{
    QByteArray marks = QByteArray("0\r\n").repeated(840);
    // The first line becomes "1", so Zed has one mark.
    marks.replace(0, 1, "1");
    write_file(t.path("Zed.txt"), marks);
    write_file(t.path("lexidrome.txt"), record("Ann", 1, 3) + record("Zed", 2, 5));
    set_roster({"Ann"});  // as if Zed came after the first 1001 players

    SignInScreen* form = open_sign_in();
    // Zed has records but is not in the roster, so "zed", which differs from his name only in
    // case, is refused.
    QTest::keyClicks(form->player_name_textbox(), "zed");
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    ASSERT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(t.prompt.asked[0].title, "Name Error");
    EXPECT_TRUE(form->isVisible());

    // Set directly rather than typed; Enter signs in all the same.
    form->player_name_textbox()->setText("Zed");
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    // Still one prompt: the exact name is accepted with no error, and its file is left as it was.
    EXPECT_EQ(t.prompt.asked.size(), 1u);
    EXPECT_EQ(read_file(t.path("Zed.txt")), marks);
    EXPECT_EQ(t.program.state.player_name, "Zed");
    EXPECT_EQ(t.program.state.marked_count, 1);
    // Subject 5 comes from Zed's record, which also opens Level Two.
    EXPECT_EQ(t.program.state.current_subject, 5);
    EXPECT_EQ(shown_target(), ScreenId(2));
    EXPECT_EQ(t.cues.played, std::vector<Cue>{Cue::music});
}

// A player who never finished a scored game is in no roster, but he may have
// marked words (on Study Words, or before he quit a game). Typing his name
// again keeps his marks file and reads it; with no record to resume he lands
// on the welcome screen like a new player. Only a name without a file gets zeros.
TEST_F(SignIn, TypedNameOfAPlayerWithMarksButNoScoreRecordKeepsHisMarks)
{
    const QByteArray marks = "1\r\n0\r\n1\r\n" + QByteArray("0\r\n").repeated(837);
    struct Case {
        const char* what;
        bool log_readable;
        size_t told;  // the unreadable score log is told; nothing else is
    };
    for (const Case& c : {Case{"score log read", true, 0}, Case{"score log unreadable", false, 1}}) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        t.program.working_dir = folder.path();
        t.prompt.asked.clear();
        t.cues.played.clear();
        t.program.state.current_level = 0;
        const auto path = [&](const char* file) { return QDir(folder.path()).filePath(file); };
        write_file(path("Amy.txt"), marks);
        if (c.log_readable)
            write_file(path("lexidrome.txt"), record("Ann", 1, 3));
        else
            QDir(folder.path()).mkdir("lexidrome.txt");
        set_roster({"Ann"});

        SignInScreen* form = open_sign_in();
        QTest::keyClicks(form->player_name_textbox(), "Amy");
        QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
        // Only the unreadable log is told; reading Amy's marks asks nothing.
        EXPECT_EQ(t.prompt.asked.size(), c.told);
        EXPECT_EQ(read_file(path("Amy.txt")), marks);
        EXPECT_EQ(t.program.state.player_name, "Amy");
        EXPECT_EQ(t.program.state.marked_count, 2);
        EXPECT_EQ(t.program.state.marked_words[1], 1);
        EXPECT_EQ(t.program.state.marked_words[2], 3);
        EXPECT_EQ(t.program.state.current_level, 1);  // the welcome screen's orientation note shows
        EXPECT_EQ(t.program.state.current_subject, 1);
        EXPECT_EQ(t.cues.played, std::vector<Cue>{Cue::music});
        EXPECT_EQ(shown_target(), ScreenId::welcome());
        // Clears the windows before the next case sets its own folder.
        delete_top_level_windows();
    }
}

TEST_F(SignIn, NewNameWithoutAMarksFileGetsAnAllZeroFileEvenWhenTheScoreLogCannotBeRead)
{
    // A folder under the log's name, which stops it being read.
    QDir(t.folder.path()).mkdir("lexidrome.txt");  // a score log that can't be read
    SignInScreen* form = open_sign_in();
    QTest::keyClicks(form->player_name_textbox(), "Amy");
    QTest::keyClick(form->player_name_textbox(), Qt::Key_Return);
    // With no marks file for this name, one is written with 840 zero lines whatever the log.
    EXPECT_EQ(read_file(t.path("Amy.txt")), QByteArray("0\r\n").repeated(840));
    EXPECT_EQ(shown_target(), ScreenId::welcome());
}

TEST_F(SignIn, ClosingBeforeSignInOpensTheGoodbyeScreenWithNoName)
{
    SignInScreen* form = open_sign_in();
    form->close();
    const auto goodbyes = open_screens<GoodbyeScreen>();
    ASSERT_EQ(goodbyes.size(), 1);
    // With no name yet, the greeting holds an empty name.
    EXPECT_EQ(goodbyes[0]->goodbye_label()->text(), "Goodbye, !!!");
    // Closing the form shows the goodbye screen without setting an exit code.
    EXPECT_FALSE(exit_code.has_value());
}

}  // namespace
