#include "gui/common/screen_look.h"

#include "support/qt_printing.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Centred across the whole display, 200 twips (13 pixels) above its middle;
// a display smaller than the screen gives a negative place, not clamped.
TEST(CentreOnScreen, CentresAcrossAndTwoHundredTwipsAboveTheMiddle)
{
    struct Case {
        QSize display;
        QSize screen;
        QPoint place;
    };
    const Case cases[] = {
        {{1024, 768}, {640, 339}, {192, 201}},
        {{800, 600}, {536, 284}, {132, 145}},
        {{1920, 1080}, {563, 281}, {678, 386}},
        {{600, 300}, {640, 339}, {-20, -32}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen_look::centred_place(c.display, c.screen), c.place)
            << c.display.width() << " x " << c.display.height();
}

TEST(CentreOnScreen, PlacesAScreenOnThePrimaryDisplay)
{
    QWidget screen;
    screen.setFixedSize(640, 339);
    screen_look::centre_on_screen(&screen);
    const QSize display = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(screen.pos(), QPoint((display.width() - 640) / 2, (display.height() - 339) / 2 - 13));
}

}  // namespace
