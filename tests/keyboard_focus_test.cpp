#include "gui/common/screen_look.h"
#include "gui/shell/welcome_screen.h"
#include "gui/frame/screen_switcher.h"
#include "support/fakes.h"
#include "support/top_level_windows.h"
#include "gui/words/marking_panel.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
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
                      return {welcome->level_options[0], welcome->focus_box};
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
                      return {panel->vocab_checkbox[1], panel->vocab_checkbox[0]};
                  }}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
