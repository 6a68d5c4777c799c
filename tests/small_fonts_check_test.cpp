// The splash screen's decision whether to ask about large fonts.
#include "core/startup/small_fonts_check.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    double dpi;
    double pixel_ratio;
    bool asked;
};

// Only fonts larger than the layout ask; a device pixel ratio scales both alike.
TEST(SmallFontsCheck, AsksOnlyWhenTheFontsOutgrowTheLayout)
{
    const DisplayCase cases[] = {
        {96, 1.0, false},   // an ordinary desktop
        {100, 1.0, false},  // exactly 70 pixels: not asked
        {101, 1.0, true},   // just past 70
        {120, 1.0, true},   // a 120-dpi font setting
        {120, 2.0, true},   // the same on a scaled display
        {96, 1.25, false},  // scaled displays show every screen as designed
        {96, 1.5, false},
        {96, 2.0, false},
        {72, 1.0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(asks_about_large_fonts({c.dpi, c.pixel_ratio}), c.asked)
            << c.dpi << " dpi, ratio " << c.pixel_ratio;
}

}  // namespace
