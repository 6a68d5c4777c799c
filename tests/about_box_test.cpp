// The about box driven for real (offscreen).
#include "gui/help/about_box.h"
#include "support/qt_printing.h"
#include "support/shell_screens.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using About = ShellScreens;

TEST_F(About, OneBoxAtATimeOnTheSplashPicture)
{
    // Asking twice for the same program yields the same box, so only one AboutBox is open; it is
    // frameless and the size of the splash picture, 536 by 284.
    AboutBox* first = AboutBox::show_about(t.program);
    AboutBox* second = AboutBox::show_about(t.program);
    EXPECT_EQ(first, second);
    EXPECT_EQ(open_screens<AboutBox>().size(), 1);
    EXPECT_EQ(first->size(), QSize(536, 284));
    EXPECT_TRUE(first->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(first->title_label()->text(), "Quizzora");
    EXPECT_EQ(first->version_label()->text(), "Version 1.0");
}

TEST_F(About, ClosesOnAClickOnItselfOrItsTitleButNotOnTheVersion)
{
    AboutBox* box = AboutBox::show_about(t.program);
    // A click on the version label leaves the box up, while one on the title or on the box itself
    // at (5, 5) closes it; neither asks the player anything nor ends the program.
    QTest::mouseClick(box->version_label(), Qt::LeftButton);
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box->title_label(), Qt::LeftButton);
    EXPECT_FALSE(box->isVisible());

    box = AboutBox::show_about(t.program);
    EXPECT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(t.prompt.asked.empty());
    EXPECT_FALSE(exit_code.has_value());
}

}  // namespace
