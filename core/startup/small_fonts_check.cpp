#include "core/startup/small_fonts_check.h"

double test_font_width(const DisplayMeasure& display)
{
    return designed_test_font_width * display.logical_dpi / 96.0;
}

bool asks_about_large_fonts(const DisplayMeasure& display)
{
    // A small tolerance keeps 100 dpi (exactly 70 in decimal) on the side of "not asked".
    return test_font_width(display) > largest_small_fonts_width + 1e-9;
}
