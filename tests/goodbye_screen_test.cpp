// The goodbye screen driven for real (offscreen), and the screen switcher that
// opens it and switches from one screen to another.
#include "gui/shell/goodbye_screen.h"
#include "gui/frame/screen_switcher.h"
#include "support/qt_printing.h"
#include "support/shell_screens.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Goodbye = ShellScreens;

TEST_F(Goodbye, ShowsTheFirstNameAndThereIsOnlyEverOne)
{
    t.program.state.player_first_name = "Mary";
    screens.show_goodbye();
    screens.show_goodbye();
    const auto goodbyes = open_screens<GoodbyeScreen>();
    ASSERT_EQ(goodbyes.size(), 1);
    GoodbyeScreen* goodbye = goodbyes[0];
    EXPECT_EQ(goodbye->windowTitle(), "  Quizzora Help ");
    EXPECT_EQ(goodbye->goodbye_label()->text(), "Goodbye, Mary!!!");
    EXPECT_EQ(goodbye->enjoy_label()->text(), "Hope you enjoyed playing!");
    EXPECT_EQ(goodbye->exit_button()->text(), "Exit");
    EXPECT_EQ(goodbye->exit_button()->geometry(), QRect(288, 272, 65, 25));
}

TEST_F(Goodbye, AFirstNameTooLongForTheBoardIsCutShortAndKeepsItsExclamationMarks)
{
    const QString long_name = QStringLiteral("Bartholomew").repeated(9);
    t.program.state.player_first_name = long_name;
    screens.show_goodbye();
    const auto goodbyes = open_screens<GoodbyeScreen>();
    ASSERT_EQ(goodbyes.size(), 1);
    const QLabel* label = goodbyes[0]->goodbye_label();
    EXPECT_LE(label->geometry().right(), goodbyes[0]->width());
    EXPECT_TRUE(label->text().startsWith(QStringLiteral("Goodbye, Bartholomew")));
    EXPECT_TRUE(label->text().endsWith(QString(QChar(0x2026)) + QStringLiteral("!!!")));
    EXPECT_EQ(label->accessibleName(), QStringLiteral("Goodbye, ") + long_name + QStringLiteral("!!!"));
}

TEST_F(Goodbye, ExitOrClosingEndsTheProgramWithNoOtherClosingHandler)
{
    for (bool by_exit_button : {true, false}) {
        exit_code.reset();
        stand_in_closings = 0;
        QWidget* level = screens.open(ScreenId(1));
        ASSERT_NE(level, nullptr);
        screens.show_goodbye();
        GoodbyeScreen* goodbye = open_screens<GoodbyeScreen>().value(0);
        ASSERT_NE(goodbye, nullptr);
        if (by_exit_button)
            QTest::mouseClick(goodbye->exit_button(), Qt::LeftButton);
        else
            goodbye->close();
        EXPECT_EQ(exit_code, 0);
        EXPECT_EQ(stand_in_closings, 0);
        EXPECT_FALSE(level->isVisible());
        EXPECT_TRUE(open_screens<QWidget>().isEmpty());
        delete level;
    }
}

TEST_F(Goodbye, SwitchClosesTheCurrentScreenAndOpensTheTargetWithoutAGoodbye)
{
    QWidget* first = screens.open(ScreenId(2));
    QWidget* next = screens.switch_screen(first, ScreenId(3));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(t.program.state.switching_screens);
    EXPECT_EQ(stand_in_closings, 1);
    EXPECT_EQ(shown_target(), ScreenId(3));
    EXPECT_EQ(screens.current_screen(), next);
    EXPECT_TRUE(open_screens<GoodbyeScreen>().isEmpty());
}

TEST_F(Goodbye, SwitchToATargetWithNoScreenClosesNothing)
{
    QWidget* current = screens.open(ScreenId(2));
    for (ScreenId target : {ScreenId(4), ScreenId(6), ScreenId(-1), ScreenId::scores()}) {
        EXPECT_EQ(screens.switch_screen(current, target), nullptr) << target.level();
        EXPECT_TRUE(current->isVisible()) << target.level();
        EXPECT_FALSE(t.program.state.switching_screens) << target.level();
    }
    EXPECT_EQ(stand_in_closings, 0);
}

}  // namespace
