#include "gui/common/screen_look.h"
#include "gui/shell/welcome_screen.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/top_level_windows.h"
#include "gui/words/marking_panel.h"
#include "gui/levels/level_one_screen.h"
#include "gui/shell/goodbye_screen.h"
#include "gui/shell/sign_in_screen.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

int yellow_pixels(QWidget* control)
{
    const QImage look = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            count += QColor(look.pixel(x, y)) == screen_look::yellow;
    return count;
}

// Each case opens a real screen and returns the control under test and the
// control just before it in the tab chain.
struct FocusCase {
    const char* name;
    std::function<std::pair<QWidget*, QWidget*>(Program&)> open;
};
void PrintTo(const FocusCase& focus_case, std::ostream* out) { *out << focus_case.name; }

class KeyboardFocusTest : public ::testing::TestWithParam<FocusCase> {
protected:
    KeyboardFocusTest() : switcher(t.program) { t.program.screens = &switcher; }
    ~KeyboardFocusTest() override { delete_top_level_windows(); }

    TestProgram t;
    ScreenSwitcher switcher;
};

TEST_P(KeyboardFocusTest, TheFocusedControlIsOutlinedInYellowAndLooksAsBeforeOnceItLeaves)
{
    const auto [control, other] = GetParam().open(t.program);
    QWidget* window = control->window();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    other->setFocus(Qt::TabFocusReason);
    const QImage unfocused = control->grab().toImage();
    const QPalette colours = control->palette();
    EXPECT_EQ(yellow_pixels(control), 0);

    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(control->hasFocus());
    EXPECT_GT(yellow_pixels(control), 2 * control->height());
    EXPECT_EQ(control->palette(), colours);

    QTest::keyClick(control, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(other->hasFocus());
    EXPECT_EQ(control->grab().toImage(), unfocused);
}

INSTANTIATE_TEST_SUITE_P(
    OptionsAndBoxesOnTheBoard, KeyboardFocusTest,
    ::testing::Values(
        FocusCase{"WelcomeOption",
                  [](Program& program) -> std::pair<QWidget*, QWidget*> {
                      auto* welcome = new WelcomeScreen(program);
                      return {welcome->level_option(0), welcome->focus_box()};
                  }},
        FocusCase{"MissedWordBox",
                  [](Program&) -> std::pair<QWidget*, QWidget*> {
                      auto* screen = new QWidget;
                      screen->resize(640, 400);
                      auto* panel = new MarkingPanel(screen, MarkingPanel::Instructions::quiz);
                      panel->place();
                      panel->fill_box(0, 1, QStringLiteral("apple"), false);
                      panel->fill_box(1, 2, QStringLiteral("banana"), false);
                      panel->paint_missed(1);
                      panel->show();
                      return {panel->vocab_checkbox(1), panel->vocab_checkbox(0)};
                  }}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// ---- Enter and Return on a focused button ------------------------------------

// Outside a dialog Qt's buttons answer Space only; on every screen Enter and
// Return click the focused button too.
class EnterOnAFocusedButton : public ::testing::TestWithParam<Qt::Key> {
protected:
    EnterOnAFocusedButton() : switcher(t.program)
    {
        t.program.screens = &switcher;
        switcher.set_quit([this](int code) { exit_code = code; });
    }
    ~EnterOnAFocusedButton() override { delete_top_level_windows(); }

    // Focus moves only inside the active window.
    static void show_active(QWidget* window)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Tabs from `from` onto `button`, as a player does, and presses the key.
    void tab_and_press(QWidget* from, QPushButton* button)
    {
        QTest::keyClick(from, Qt::Key_Tab);
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, GetParam());
    }

    TestProgram t;
    ScreenSwitcher switcher;
    int exit_code = -1;
};

TEST_P(EnterOnAFocusedButton, SignsInANewPlayerOnOk)
{
    auto* sign_in = new SignInScreen(t.program);
    show_active(sign_in);
    auto* name_box = sign_in->findChild<QLineEdit*>(QStringLiteral("player_name_textbox"));
    QTest::keyClicks(name_box, QStringLiteral("Nora"));
    tab_and_press(name_box, sign_in->findChild<QPushButton*>(QStringLiteral("ok_button")));
    EXPECT_TRUE(sign_in->signed_in());
    EXPECT_TRUE(QFileInfo::exists(t.path(QStringLiteral("Nora.txt"))));
}

TEST_P(EnterOnAFocusedButton, EndsTheProgramOnGoodbyeExit)
{
    auto* goodbye = new GoodbyeScreen(t.program);
    show_active(goodbye);
    QPushButton* exit_button = goodbye->exit_button();
    exit_button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(exit_button->hasFocus());
    QTest::keyClick(exit_button, GetParam());
    EXPECT_EQ(exit_code, 0);
}

TEST_P(EnterOnAFocusedButton, ContinuesALevelGameButChoosesNoOption)
{
    const QString source_root = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral(".."));
    ASSERT_TRUE(QFile::copy(QDir(source_root).filePath(QStringLiteral("data/all_vocabulary_a.txt")),
                            t.path(QStringLiteral("all_vocabulary_a.txt"))));
    t.program.state.player_name = QStringLiteral("Nora");
    t.program.state.current_level = 1;
    t.program.state.current_subject = 1;
    auto* level = new LevelOneScreen(t.program);
    show_active(level);
    ASSERT_EQ(level->cycle()->question_number(), 1);

    // Enter on an option chooses nothing: only a focused push button is clicked.
    QRadioButton* option = level->findChildren<QRadioButton*>().value(0);
    ASSERT_NE(option, nullptr);
    option->setFocus(Qt::TabFocusReason);
    QTest::keyClick(option, GetParam());
    ASSERT_FALSE(level->continue_button()->isVisible());

    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    ASSERT_TRUE(level->continue_button()->hasFocus());
    QTest::keyClick(level->continue_button(), GetParam());
    EXPECT_EQ(level->cycle()->question_number(), 2);
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterOnAFocusedButton, ::testing::Values(Qt::Key_Return, Qt::Key_Enter),
                         [](const ::testing::TestParamInfo<Qt::Key>& info) {
                             return std::string(info.param == Qt::Key_Return ? "Return" : "Enter");
                         });

}  // namespace
