#pragma once

// Whether to ask the player about large fonts at start-up.
//
// The screens are laid out in fixed pixels for a 96-dpi display, where "test
// font length" in the default font is 67.2 pixels wide; with large fonts the
// same text grows past 70 pixels and outgrows its place. What counts is the
// font resolution at the layout's own scale. A device pixel ratio (1.25, 1.5,
// 2) enlarges the layout and its text alike, so every screen shows exactly as
// designed and the ratio alone never asks. Linux default fonts are wider than
// the designed one at any resolution, so the width measured here is not
// compared directly: the designed width is scaled by the font resolution over
// 96 and that width is held against 70 pixels. An ordinary desktop gives 67.2
// and is never asked; a 120-dpi font setting gives 84 and is. The line lies at
// 100 dpi (exactly 70, not asked).
struct DisplayMeasure {
    // Dots per inch of the fonts in the layout's own pixels (Qt's logical dpi).
    double logical_dpi = 96.0;
    // Device pixels per layout pixel; it scales text and layout together.
    double device_pixel_ratio = 1.0;
};

constexpr double designed_test_font_width = 67.2;  // pixels, at 96 dpi
constexpr double largest_small_fonts_width = 70.0;

// The width "test font length" takes on this display, in layout pixels.
double test_font_width(const DisplayMeasure& display);

// True when the fonts are so large for the layout that the player should be asked.
bool asks_about_large_fonts(const DisplayMeasure& display);
