/*
 * Builds a real ScoresScreen through a ScreenSwitcher whose level and goodbye screens are plain
 * QWidgets that record each call. A test writes the score log lexidrome.txt into the test
 * program's folder, sets the level, subject and marks of the game just played, then switches to
 * the scores screen and reads its labels, button visibility, menus, and which screen the switcher
 * opened next. Every widget a factory makes is tracked in made through a QPointer and deleted at
 * teardown, after pending deferred deletions run. The tests cover layout, the recap line and rows,
 * damaged or missing logs, the hiding rules, where each button leads, the subject menu, closing
 * the window, and Unmark All Words with and without a marks file that can be written.
 */
#include "gui/frame/scores_screen.h"

#include "gui/common/screen_look.h"
#include "gui/frame/screen_frame.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/qt_printing.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

const QString ann = QStringLiteral("Ann Lee");

struct LogLine {
    QString name;
    int level;
    int subject;
    int score;
};

// Formats one log line: quoted name, a fixed quoted second field, then level, subject and score,
// ending with CRLF; e.g. level 1, subject 3, score 90 ends ",1,3,90\r\n".
QByteArray record_line(const LogLine& line)
{
    return QStringLiteral("\"%1\",\"12-16-2026\",%2,%3,%4\r\n")
        .arg(line.name)
        .arg(line.level)
        .arg(line.subject)
        .arg(line.score)
        .toUtf8();
}

// A program with a switcher whose level screens are plain marked widgets, so
// that a test sees which screen a button opened and on which level and subject.
class ScoresScreenTest : public ::testing::Test {
protected:
    // What a level screen factory saw: the level it was registered for, and the program's current
    // level and subject when it ran, so a test can check the state was set before the screen was
    // built.
    struct Opened {
        int level;
        int current_level;
        int current_subject;
    };

    ScoresScreenTest()
    {
        // The program must route its switches through this switcher for button clicks to reach the
        // factories below.
        program().screens = &switcher;
        program().state.player_name = ann;
        program().state.player_first_name = QStringLiteral("Ann");
        // Levels 0 to 5 each get a factory that logs the call and returns a QWidget named after
        // its level, which current_screen can be checked against.
        for (int level = 0; level <= 5; ++level) {
            switcher.set_level_screen(level, [this, level](Program& p) {
                opened.push_back({level, p.state.current_level, p.state.current_subject});
                return keep(new QWidget, QStringLiteral("level_screen_%1").arg(level));
            });
        }
        switcher.set_scores_screen([this](Program& p) { return keep(new ScoresScreen(p)); });
        switcher.set_goodbye_screen([this](Program&) {
            ++goodbyes;
            return keep(new QWidget, QStringLiteral("goodbye_screen"));
        });
        // Quit requests go to a lambda that does nothing, so they stay inside the test.
        switcher.set_quit([](int) {});
    }

    ~ScoresScreenTest() override
    {
        // Deferred deletions run first, so widgets the switcher dropped with deleteLater are
        // already gone and their QPointers are null; deleting a null data() does nothing, so
        // nothing is freed twice.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QWidget>& widget : made)
            delete widget.data();
    }

    Program& program() { return test.program; }

    // Names the widget only when a name is given, and tracks it by QPointer so teardown can tell
    // whether it still exists.
    QWidget* keep(QWidget* widget, const QString& name = QString())
    {
        if (!name.isEmpty())
            widget->setObjectName(name);
        made.emplace_back(widget);
        return widget;
    }

    // Opening WriteOnly truncates any earlier log, and extra_tail is written raw after the records
    // so tests can add malformed lines; the file closes when QFile leaves scope, before the screen
    // reads it.
    void write_log(const std::vector<LogLine>& lines, const QByteArray& extra_tail = {})
    {
        QFile file(test.path(QStringLiteral("lexidrome.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const LogLine& line : lines)
            file.write(record_line(line));
        file.write(extra_tail);
    }

    // The game just played, as the level screen leaves it, then the switch.
    ScoresScreen* open_scores(int level, int subject, int marked_count = 0)
    {
        // The values are narrowed to int16_t; every case here fits in that range.
        program().state.current_level = static_cast<int16_t>(level);
        program().state.current_subject = static_cast<int16_t>(subject);
        program().state.marked_count = static_cast<int16_t>(marked_count);
        // Marks words 1 to marked_count so that the marks agree with marked_count; word 0 is left
        // alone.
        for (int word = 1; word <= marked_count; ++word)
            program().state.word_marks[word] = 1;
        // Switches from no screen; qobject_cast gives null if the switcher returns a widget that
        // is not a ScoresScreen.
        return qobject_cast<ScoresScreen*>(switcher.switch_screen(nullptr, ScreenId::scores()));
    }

    static QString text_of(QWidget* screen, const QString& name)
    {
        auto* label = screen->findChild<QLabel*>(name);
        // A missing label yields "<no name>" text instead of a crash, so the failing comparison
        // shows which label was absent.
        return label ? label->text() : QStringLiteral("<no %1>").arg(name);
    }
    static QString row(QWidget* screen, int i)
    {
        // Score rows are named with index 0 to 4, one below their level: row 0 is Level One.
        return text_of(screen, QStringLiteral("scores_label_number_%1").arg(i));
    }
    static QPushButton* button(QWidget* screen, const char* name)
    {
        return screen->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static std::vector<bool> buttons_shown(QWidget* screen)
    {
        // The order same level, next level, next list matches HidingCase::shown and the expected
        // vectors below.
        return {button(screen, "same_level_command")->isVisible(),
                button(screen, "advance_next_level_command")->isVisible(),
                button(screen, "advance_next_list_command")->isVisible()};
    }

    TestProgram test;
    // Declared after test so that test.program exists when the switcher is constructed with it.
    ScreenSwitcher switcher{test.program};
    std::vector<Opened> opened;
    int goodbyes = 0;
    // Guarded pointers to every widget a factory made, deleted by the destructor.
    std::vector<QPointer<QWidget>> made;
};

TEST_F(ScoresScreenTest, LooksAsDrawnWithItsLabelsAndButtons)
{
    write_log({{ann, 1, 3, 90}});
    ScoresScreen* screen = open_scores(1, 3);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("  Scores Recap"));
    EXPECT_EQ(screen->size(), QSize(640, 337));

    const QStringList level_rows = {QStringLiteral("Level One Scores"), QStringLiteral("Level Two Scores"),
                                    QStringLiteral("Level Three Scores"), QStringLiteral("Level Four Scores"),
                                    QStringLiteral("Level Five Scores")};
    for (int i = 0; i < 5; ++i) {
        auto* name = screen->findChild<QLabel*>(QStringLiteral("scores_label_%1").arg(i));
        auto* scores = screen->findChild<QLabel*>(QStringLiteral("scores_label_number_%1").arg(i));
        ASSERT_TRUE(name && scores) << i;
        EXPECT_EQ(name->text(), level_rows[i]);
        // Row i sits 32 pixels below the one before, starting at y 72: e.g. row 4 (Level Five) is
        // at y 200, with its scores at x 192, just right of the 150-wide name starting at x 40.
        EXPECT_EQ(name->geometry(), QRect(40, 72 + 32 * i, 150, 25)) << i;
        EXPECT_EQ(scores->pos(), QPoint(192, 72 + 32 * i)) << i;
        EXPECT_EQ(scores->font().family(), QStringLiteral("Comic Sans MS"));
    }
    auto* recap = screen->findChild<QLabel*>(QStringLiteral("your_score_label"));
    ASSERT_NE(recap, nullptr);
    EXPECT_EQ(recap->geometry(), QRect(40, 40, 545, 25));
    // The recap line runs from x 40 to 585 and is drawn in screen_look::yellow.
    EXPECT_EQ(recap->palette().color(QPalette::WindowText), screen_look::yellow);

    struct Expected {
        const char* name;
        const char* caption;
        QRect place;
    };
    // All three buttons sit on y 248; the last ends at 400 + 185 = 585, the same right edge as the
    // recap line.
    for (const Expected& e : {Expected{"same_level_command", "Play Same Level Again", {40, 248, 161, 25}},
                              Expected{"advance_next_level_command", "Advance To Next Level", {224, 248, 161, 25}},
                              Expected{"advance_next_list_command", "Advance To Next Word List", {400, 248, 185, 25}}}) {
        QPushButton* b = button(screen, e.name);
        ASSERT_NE(b, nullptr) << e.name;
        EXPECT_EQ(b->text(), QString::fromLatin1(e.caption));
        EXPECT_EQ(b->geometry(), e.place) << e.name;
        EXPECT_EQ(b->font().family(), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(b->font().pointSizeF(), 9.75);
    }
    // No Unmark This Word on this screen.
    EXPECT_EQ(screen->findChild<QAction*>(QStringLiteral("unmark_this_menu")), nullptr);
    // Unmark All Words exists here, though Unmark This Word does not.
    EXPECT_NE(screen->findChild<QAction*>(QStringLiteral("unmark_menu")), nullptr);
}

TEST_F(ScoresScreenTest, FirstGameEverShowsItsScoreAndAllButtons)
{
    write_log({{ann, 1, 3, 90}});
    ScoresScreen* screen = open_scores(1, 3);
    // The switch has finished, so the program no longer reports one in progress.
    EXPECT_FALSE(program().state.switching_screens);
    EXPECT_EQ(text_of(screen, QStringLiteral("your_score_label")),
              QStringLiteral("You just got a score of 90 on level 1 on word list 3"));
    EXPECT_EQ(row(screen, 0), QStringLiteral(" 90"));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(row(screen, i), QString()) << i;
    EXPECT_EQ(buttons_shown(screen), (std::vector<bool>{true, true, true}));
    // The frame's level and subject menus show the game just played as checked.
    EXPECT_TRUE(screen->frame()->level_item(1)->isChecked());
    EXPECT_TRUE(screen->frame()->subject_item(3)->isChecked());
    // The row label grows to its text.
    auto* scores = screen->findChild<QLabel*>(QStringLiteral("scores_label_number_0"));
    EXPECT_GE(scores->width(), scores->fontMetrics().horizontalAdvance(QStringLiteral(" 90")));
}

TEST_F(ScoresScreenTest, GameWhoseRecordCouldNotBeSavedIsStillTheOneRecapped)
{
    write_log({{ann, 1, 3, 85}});
    // The game just played scored 20 but was not logged: the recap line takes the score from
    // program state, while the rows show only the logged 85.
    program().state.last_score = 20;
    program().state.last_score_not_logged = true;
    ScoresScreen* screen = open_scores(1, 3);
    EXPECT_EQ(text_of(screen, QStringLiteral("your_score_label")),
              QStringLiteral("You just got a score of 20 on level 1 on word list 3"));
    EXPECT_EQ(row(screen, 0), QStringLiteral(" 85"));
}

TEST_F(ScoresScreenTest, RowsHoldTheNewestFourteenOfThisPlayerAndSubject)
{
    std::vector<LogLine> log;
    // Each game adds three lines, and only this player's level 2 list 3 lines count, scored 61 to
    // 80, so row 1 shows 80 down to 67.
    for (int game = 1; game <= 20; ++game) {
        log.push_back({ann, 2, 3, 60 + game});
        log.push_back({QStringLiteral("Bob"), 2, 3, 1});  // another player
        log.push_back({ann, 2, 4, 2});                    // another word list
    }
    log.push_back({ann, 5, 3, 100});
    write_log(log);
    ScoresScreen* screen = open_scores(5, 3);
    EXPECT_EQ(row(screen, 1), QStringLiteral(" 80 79 78 77 76 75 74 73 72 71 70 69 68 67"));
    EXPECT_EQ(row(screen, 4), QStringLiteral(" 100"));
    EXPECT_EQ(row(screen, 0), QString());
}

TEST_F(ScoresScreenTest, NegativeScoreOnARandomSetShowsItsMinusSign)
{
    // Row 3 is Level Four: the newest -15 comes before 88, and next list is hidden for a random
    // set.
    write_log({{ann, 4, 0, 88}, {ann, 1, 0, 55}, {ann, 4, 0, -15}});
    ScoresScreen* screen = open_scores(4, 0);
    EXPECT_EQ(text_of(screen, QStringLiteral("your_score_label")),
              QStringLiteral("You just got a score of -15 on level 4 on the random word list"));
    EXPECT_EQ(row(screen, 3), QStringLiteral(" -15 88"));
    EXPECT_EQ(row(screen, 0), QStringLiteral(" 55"));
    EXPECT_EQ(buttons_shown(screen), (std::vector<bool>{true, true, false}));
}

// Fourteen Level Four scores of -115 would run out of the window at the row's
// own size: that row is set smaller so it ends on the board with every score,
// while a row that fits keeps its size.
TEST_F(ScoresScreenTest, ALongRowShrinksToEndOnTheBoard)
{
    std::vector<LogLine> log;
    for (int game = 1; game <= 20; ++game)
        log.push_back({ann, 1, 0, 90});
    for (int game = 1; game <= 20; ++game)
        log.push_back({ann, 4, 0, -115});
    write_log(log);
    ScoresScreen* screen = open_scores(4, 0);
    auto* long_row = screen->findChild<QLabel*>(QStringLiteral("scores_label_number_3"));
    auto* short_row = screen->findChild<QLabel*>(QStringLiteral("scores_label_number_0"));
    ASSERT_TRUE(long_row && short_row);
    EXPECT_EQ(long_row->text(), QStringLiteral(" -115").repeated(14));
    // 8775 / 15 is 585, which is 40 + 545 for the recap label and 400 + 185 for the last button.
    const int board_right = 8775 / 15;  // where the recap line and the last button end
    // The long row's text must end on or before that edge, so its font shrinks below 12 points
    // while the short row stays at 12.
    EXPECT_LE(long_row->x() + long_row->fontMetrics().horizontalAdvance(long_row->text()), board_right);
    EXPECT_LE(long_row->geometry().right(), screen->centralWidget()->width());
    EXPECT_GE(long_row->width(), long_row->fontMetrics().horizontalAdvance(long_row->text()));
    EXPECT_LT(long_row->font().pointSizeF(), 12);
    EXPECT_EQ(long_row->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_DOUBLE_EQ(short_row->font().pointSizeF(), 12);
    EXPECT_EQ(short_row->text(), QStringLiteral(" 90").repeated(14));
}

TEST_F(ScoresScreenTest, DamagedRecordsArePassedOver)
{
    // After the valid first record come a line without fields and a line whose score is not a
    // number, then a valid record scoring 65; both damaged lines are skipped and 65 becomes the
    // last record.
    write_log({{ann, 3, -1, 40}},
              "garbage without fields\r\n\"Ann Lee\",\"12-16-2026\",3,-1,oops\r\n" + record_line({ann, 3, -1, 65}));
    // Twelve marked words make the marked word list game a valid one to recap.
    ScoresScreen* screen = open_scores(3, -1, 12);
    EXPECT_EQ(text_of(screen, QStringLiteral("your_score_label")),
              QStringLiteral("You just got a score of 65 on level 3 on the marked word list"));
    EXPECT_EQ(row(screen, 2), QStringLiteral(" 65 40"));
}

TEST_F(ScoresScreenTest, AnEmptyOrUnreadableLogStillOpensWithAPlainMessage)
{
    // An empty log still opens the screen, with a message in place of the recap line.
    write_log({});
    ScoresScreen* empty = open_scores(1, 3);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(text_of(empty, QStringLiteral("your_score_label")), QStringLiteral("No scores have been recorded yet."));

    QFile::remove(test.path(QStringLiteral("lexidrome.txt")));
    // A folder where the log should be makes reading fail; the screen still shows, with its rows
    // empty and no prompt.
    ASSERT_TRUE(QDir(test.folder.path()).mkdir(QStringLiteral("lexidrome.txt")));  // cannot be read as a file
    ScoresScreen* unreadable = open_scores(1, 3);
    ASSERT_NE(unreadable, nullptr);
    EXPECT_TRUE(unreadable->isVisible());
    EXPECT_EQ(text_of(unreadable, QStringLiteral("your_score_label")),
              QStringLiteral("Your scores could not be read from the score log."));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row(unreadable, i), QString()) << i;
    EXPECT_TRUE(test.prompt.asked.empty());
}

struct HidingCase {
    int level;
    int subject;
    int marked_count;
    // Expected visibility, in the order buttons_shown returns it.
    std::vector<bool> shown;  // same level, next level, next list
};

class ScoresScreenButtons : public ScoresScreenTest, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(ScoresScreenButtons, ShowOrHideByTheGameJustPlayed)
{
    const HidingCase& c = GetParam();
    // One record that matches the game, so the screen opens with a recap line.
    write_log({{ann, c.level, c.subject, 50}});
    ScoresScreen* screen = open_scores(c.level, c.subject, c.marked_count);
    EXPECT_EQ(buttons_shown(screen), c.shown);
}

// These cases match the Buttons rules above: level 5 on list 42, a too-short marked list on level
// 3, marked words on level 2, and an ordinary game.
INSTANTIATE_TEST_SUITE_P(Games, ScoresScreenButtons,
                         ::testing::Values(HidingCase{5, 42, 0, {true, false, false}},
                                           HidingCase{3, -1, 9, {true, false, false}},
                                           HidingCase{2, -1, 9, {true, true, false}},
                                           HidingCase{4, 7, 0, {true, true, true}}));

struct SwitchCase {
    const char* button;
    int level;
    int subject;
    int marked_count;
    int opened_level;
    int opened_subject;
};

void PrintTo(const SwitchCase& c, std::ostream* out)
{
    *out << c.button << " after level " << c.level << " on subject " << c.subject;
}

class ScoresScreenSwitch : public ScoresScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScoresScreenSwitch, ButtonOpensTheNextGameWithoutGoodbye)
{
    const SwitchCase& c = GetParam();
    write_log({{ann, c.level, c.subject, 70}});
    QPointer<ScoresScreen> screen = open_scores(c.level, c.subject, c.marked_count);
    ASSERT_TRUE(screen);

    // A real mouse click, so the button's signal connection is tested as well as its result.
    QTest::mouseClick(button(screen, c.button), Qt::LeftButton);

    // Exactly one level screen was built; a click that switched twice would fail here.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].level, c.opened_level);
    // The program's current level and subject were already set to the new game when its screen was
    // built.
    EXPECT_EQ(opened[0].current_level, c.opened_level);
    EXPECT_EQ(opened[0].current_subject, c.opened_subject);
    EXPECT_EQ(switcher.current_screen()->objectName(), QStringLiteral("level_screen_%1").arg(c.opened_level));
    // The scores screen is either deleted already or hidden.
    EXPECT_TRUE(screen.isNull() || !screen->isVisible());
    // Moving to the next game must not go through the goodbye screen.
    EXPECT_EQ(goodbyes, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ScoresScreenSwitch,
    ::testing::Values(SwitchCase{"same_level_command", 3, 5, 0, 3, 5},
                      SwitchCase{"same_level_command", 4, 0, 0, 4, 0},
                      SwitchCase{"advance_next_level_command", 2, -1, 9, 3, -1},
                      SwitchCase{"advance_next_level_command", 4, 12, 0, 5, 12},
                      SwitchCase{"advance_next_list_command", 4, 7, 0, 1, 8},
                      SwitchCase{"advance_next_list_command", 1, 41, 0, 1, 42}));

TEST_F(ScoresScreenTest, SubjectItemOpensTheLevelJustPlayedOnTheNewSubject)
{
    write_log({{ann, 5, 5, 80}});
    ScoresScreen* screen = open_scores(5, 5);
    // The level stays 5 while the subject changes.
    screen->findChild<QAction*>(QStringLiteral("subject_menu_5"))->trigger();  // word list 6
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].level, 5);
    EXPECT_EQ(opened[0].current_subject, 6);
    EXPECT_EQ(goodbyes, 0);
}

TEST_F(ScoresScreenTest, ClosingTheWindowOpensTheGoodbyeScreen)
{
    write_log({{ann, 1, 3, 90}});
    ScoresScreen* screen = open_scores(1, 3);
    // Closing the window shows the goodbye screen once and builds no level screen.
    screen->close();
    EXPECT_EQ(goodbyes, 1);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ScoresScreenTest, UnmarkAllWordsGreysMarkedWordsAndKeepsTheScreen)
{
    write_log({{ann, 2, -1, 75}});
    // Twelve marked words, so the marked words menu starts enabled.
    QPointer<ScoresScreen> screen = open_scores(2, -1, 12);
    QAction* marked = screen->findChild<QAction*>(QStringLiteral("marked_menu"));
    ASSERT_NE(marked, nullptr);
    ASSERT_TRUE(marked->isEnabled());

    screen->findChild<QAction*>(QStringLiteral("unmark_menu"))->trigger();

    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(marked->isEnabled());
    // The count drops to 0, but the subject stays -1 and the recap still reports the game just
    // played.
    EXPECT_EQ(program().state.marked_count, 0);
    EXPECT_EQ(program().state.current_subject, -1);
    EXPECT_EQ(text_of(screen, QStringLiteral("your_score_label")),
              QStringLiteral("You just got a score of 75 on level 2 on the marked word list"));
    // Next level stays shown, since going from level 2 to level 3 needs no marked words.
    EXPECT_EQ(buttons_shown(screen), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(goodbyes, 0);

    // The marks file is named after the player, with one "0\r\n" line for each of 840 words.
    QFile marks(test.path(ann + QStringLiteral(".txt")));
    ASSERT_TRUE(marks.open(QIODevice::ReadOnly));
    EXPECT_EQ(marks.readAll(), QByteArray("0\r\n").repeated(840));
}

TEST_F(ScoresScreenTest, UnmarkAllWordsThatCannotBeSavedLeavesMarkedWordsOn)
{
    write_log({{ann, 2, -1, 75}});
    // A folder in place of the marks file makes the save fail.
    ASSERT_TRUE(QDir(test.folder.path()).mkdir(ann + QStringLiteral(".txt")));  // cannot be replaced
    QPointer<ScoresScreen> screen = open_scores(2, -1, 12);
    screen->findChild<QAction*>(QStringLiteral("unmark_menu"))->trigger();

    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isVisible());
    // The marked words menu stays enabled because the marks were not saved.
    EXPECT_TRUE(screen->findChild<QAction*>(QStringLiteral("marked_menu"))->isEnabled());
    EXPECT_EQ(test.prompt.asked.size(), 1u);  // the player is told
    EXPECT_EQ(goodbyes, 0);
}

}  // namespace
