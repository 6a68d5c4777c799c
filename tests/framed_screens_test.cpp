// The six level screens and the scores screen as the program itself wires
// them (register_screens): each wears the menu bar of its own kind and sets it
// by its own level's rules, a returning player lands on any level, and the
// scores screen leads on to every level.
#include "app/screen_registry.h"
#include "gui/frame/scores_screen.h"
#include "gui/frame/screen_frame.h"
#include "gui/levels/level_screen.h"
#include "gui/shell/sign_in_screen.h"
#include "support/level_screen_fixture.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace level_files;

const QString tess = QStringLiteral("Tess Tester");
constexpr ScreenId scores = ScreenId::scores();

// Each test registers the real screens with a switcher whose quit does nothing, so closing a
// screen never ends the test run, and replaces the random source with a scripted one.
class FramedScreensTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        write_word_bank(t.path(QStringLiteral("all_vocabulary_a.txt")));
        register_screens(screens);
        screens.set_quit([](int) {});
        t.program.screens = &screens;
        t.program.state.player_name = tess;
        t.random = ScriptedRandom(varied_draws());
    }
    void TearDown() override { delete_top_level_windows(); }

    // The player's marks, in his file and as the previous screen left them.
    void mark_words(int count)
    {
        // Marks words 7, 14, ... up to 7 * count, both in the marks file and in the shared state
        // with a matching marked_count; count 0 marks none.
        std::set<int> marked;
        for (int k = 1; k <= count; ++k)
            marked.insert(7 * k);
        write_marks(t.path(tess + QStringLiteral(".txt")), marked);
        t.program.state.word_marks = {};
        for (int word : marked)
            t.program.state.word_marks[static_cast<size_t>(word)] = 1;
        t.program.state.marked_count = static_cast<int16_t>(count);
    }
    void write_log(const QByteArray& records)
    {
        QFile log(t.path(QStringLiteral("lexidrome.txt")));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(records);
    }
    static QByteArray record(int level, int subject)
    {
        // One log line: quoted name and a fixed date, then level, subject and 50; for example
        // level 3, subject -1 gives "...",3,-1,50 after the name and date.
        return QStringLiteral("\"%1\",\"12-16-2026\",%2,%3,50\r\n").arg(tess).arg(level).arg(subject).toUtf8();
    }
    // Leaves the screen on show without the goodbye screen.
    void put_away()
    {
        // Setting switching_screens before the windows are deleted makes the close count as a
        // screen change, so the goodbye screen does not open.
        t.program.state.switching_screens = true;
        delete_top_level_windows();
    }
    // Only level screens and the scores screen have a frame; any other screen gives null, which
    // the menu test asserts against.
    static ScreenFrame* frame_of(QWidget* screen)
    {
        if (auto* level = qobject_cast<LevelScreen*>(screen))
            return level->frame();
        if (auto* recap = qobject_cast<ScoresScreen*>(screen))
            return recap->frame();
        return nullptr;
    }

    TestProgram t;
    ScreenSwitcher screens{t.program};
};

// marked_enabled and four_five_enabled are the expected enabled states of the Marked Words item
// and of the Level Four and Level Five items.
struct MenuCase {
    ScreenId target;  // level 0..5 or the scores screen
    int level;   // current_level (the level just played on the scores screen)
    int subject;
    int marked;
    bool marked_enabled, four_five_enabled;
};

void PrintTo(const MenuCase& c, std::ostream* out)
{
    *out << "screen " << (c.target == scores ? std::string("scores") : std::to_string(c.target.level())) << " level " << c.level << " subject " << c.subject << " marked " << c.marked;
}

class FramedScreenMenus : public FramedScreensTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(FramedScreenMenus, EachScreenSetsItsMenusByItsOwnRules)
{
    const MenuCase& c = GetParam();
    mark_words(c.marked);
    t.program.state.current_level = static_cast<int16_t>(c.level);
    t.program.state.current_subject = static_cast<int16_t>(c.subject);
    // The scores target also gets a log record of the case's level and subject before it opens.
    if (c.target == scores)
        write_log(record(c.level, c.subject));
    QWidget* screen = screens.open(c.target);
    ScreenFrame* frame = frame_of(screen);
    ASSERT_NE(frame, nullptr);
    // Levels 0 to 5 map straight onto FramedScreen by number; the scores screen has its own kind.
    const FramedScreen kind = c.target == scores ? FramedScreen::scores : static_cast<FramedScreen>(c.target.level());
    EXPECT_EQ(frame->kind(), kind);
    EXPECT_EQ(frame->level_item(0)->text(), menu_rules::level_caption(kind, 0));
    EXPECT_EQ(screen->findChild<QMenu*>(QStringLiteral("grand_subject_menu_0"))->title(),
              menu_rules::group_caption(kind, 0));
    EXPECT_TRUE(t.prompt.asked.empty());

    EXPECT_EQ(frame->item(QStringLiteral("marked_menu"))->isEnabled(), c.marked_enabled);
    // Levels 0 to 3 are expected enabled in every case; only 4 and 5 depend on four_five_enabled.
    for (int level = 0; level <= 5; ++level)
        EXPECT_EQ(frame->level_item(level)->isEnabled(), level < 4 || c.four_five_enabled) << level;
    QAction* unmark_this = frame->item(QStringLiteral("unmark_this_menu"));
    // Level Four and the scores screen have no Unmark This Word item; elsewhere it is enabled only
    // on the marked words, subject -1.
    ASSERT_EQ(unmark_this != nullptr, c.target != ScreenId(4) && c.target != scores);
    if (unmark_this) {
        EXPECT_EQ(unmark_this->isEnabled(), c.subject == -1);
    }
    // Exactly two actions may be checked, in this order: the current level's item, then the
    // current subject's item.
    QStringList checked;
    for (const QAction* action : screen->findChildren<QAction*>())
        if (action->isChecked())
            checked << action->objectName();
    EXPECT_EQ(checked, (QStringList{QStringLiteral("level_menu_%1").arg(c.level),
                                    menu_rules::subject_item_name(c.subject)}));
    put_away();
}

// Example: Level Four on subject 42 with 9 marked expects Marked Words greyed, since ten are
// needed there, yet Levels Four and Five enabled because a word list is being played.
INSTANTIATE_TEST_SUITE_P(
    Screens, FramedScreenMenus,
    ::testing::Values(
        // On the marked words with 9 marked, Levels Four and Five are withheld
        // wherever that game can be played, and on the scores screen.
        MenuCase{ScreenId(0), 0, -1, 9, true, false}, MenuCase{ScreenId(1), 1, -1, 9, true, false},
        MenuCase{ScreenId(2), 2, -1, 9, true, false}, MenuCase{ScreenId(3), 3, -1, 9, true, false},
        MenuCase{scores, 3, -1, 9, true, false}, MenuCase{ScreenId(0), 0, -1, 10, true, true},
        MenuCase{ScreenId(3), 3, -1, 10, true, true}, MenuCase{ScreenId(4), 4, -1, 10, true, true},
        MenuCase{ScreenId(5), 5, -1, 12, true, true}, MenuCase{scores, 4, -1, 10, true, true},
        // On a word list: Marked Words needs one marked word, ten on Levels
        // Four and Five and after them on the scores screen.
        MenuCase{ScreenId(2), 2, 11, 0, false, true}, MenuCase{ScreenId(3), 3, 11, 9, true, true},
        MenuCase{ScreenId(4), 4, 42, 9, false, true}, MenuCase{ScreenId(5), 5, 0, 9, false, true},
        MenuCase{scores, 5, 30, 9, false, true}, MenuCase{scores, 2, 0, 9, true, true}));

struct ResumeCase {
    int level;
    int subject;
};

void PrintTo(const ResumeCase& c, std::ostream* out) { *out << "level " << c.level << " subject " << c.subject; }

class ReturningPlayer : public FramedScreensTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ReturningPlayer, ResumesOnTheLevelAndSubjectOfHisLastRecord)
{
    const ResumeCase& c = GetParam();
    mark_words(12);
    // The state is reset to a fresh sign-in with Tess the only player, so only the marks file and
    // the log tell the screens what came before.
    t.program.state = SharedState{};
    t.program.state.sound_on = true;
    t.program.state.player_names[0] = tess;
    t.program.state.player_count = 1;
    // A decoy record with a different level comes first and the wanted record last, so resuming
    // must follow the last record in the log.
    write_log(record(c.level == 1 ? 2 : 1, 3) + record(c.level, c.subject));
    auto* sign_in = new SignInScreen(t.program);
    sign_in->setAttribute(Qt::WA_DeleteOnClose);
    sign_in->show();
    QListWidget* roster = sign_in->player_name_list();
    // Clicking the single name in the roster signs Tess in, which should land straight on a
    // started game with no prompt.
    QTest::mouseClick(roster->viewport(), Qt::LeftButton, {}, roster->visualItemRect(roster->item(0)).center());

    auto* screen = qobject_cast<LevelScreen*>(screens.current_screen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->level(), c.level);
    EXPECT_TRUE(screen->game_started());
    EXPECT_EQ(screen->words().subject(), c.subject);
    EXPECT_EQ(t.program.state.current_level, c.level);
    EXPECT_EQ(t.program.state.current_subject, c.subject);
    EXPECT_TRUE(screen->frame()->level_item(c.level)->isChecked());
    EXPECT_TRUE(screen->frame()->subject_item(c.subject)->isChecked());
    EXPECT_TRUE(t.prompt.asked.empty());
    put_away();
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, ReturningPlayer,
                         ::testing::Values(ResumeCase{1, 7}, ResumeCase{2, 0}, ResumeCase{3, -1},
                                           ResumeCase{4, -1}, ResumeCase{4, 42}, ResumeCase{5, -1},
                                           ResumeCase{5, 0}, ResumeCase{5, 7}));

// "Advance To Next Level" leads to Levels Four and Five on the marked words
// once ten words are marked, and that game starts on them.
TEST_F(FramedScreensTest, AdvanceToNextLevelStartsLevelsFourAndFiveOnTheMarkedWords)
{
    // After Level Three and after Level Four, ten marked words, the least that opens Levels Four
    // and Five in the menu cases, must let the game advance one level.
    for (int played : {3, 4}) {
        SCOPED_TRACE(played);
        mark_words(10);
        t.program.state.current_level = static_cast<int16_t>(played);
        t.program.state.current_subject = -1;
        write_log(record(played, -1));
        // Opening the scores screen from no screen, after a logged game on the marked words, shows
        // the Advance To Next Level button.
        QWidget* recap = screens.switch_screen(nullptr, scores);
        auto* advance = recap->findChild<QPushButton*>(QStringLiteral("advance_next_level_command"));
        ASSERT_TRUE(advance->isVisible());
        QTest::mouseClick(advance, Qt::LeftButton);
        auto* screen = qobject_cast<LevelScreen*>(screens.current_screen());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->level(), played + 1);
        EXPECT_TRUE(screen->game_started());
        // The new game stays on the marked words, subject -1, rather than on any word list.
        EXPECT_EQ(screen->words().subject(), -1);
        EXPECT_TRUE(t.prompt.asked.empty());
        put_away();
    }
}

}  // namespace
