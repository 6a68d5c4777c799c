#pragma once

// Whether to ask the player about large fonts at start-up.
//
// The screens were laid out for a 96-dpi display, where "test font length" in
// the default font is 67.2 pixels wide; on a large-fonts display the same text
// grows past 70 pixels. Linux default fonts are wider than the designed one at
// any resolution, so the width measured here is not compared directly: the
// designed width is scaled by how much the display enlarges text (its logical
// dpi over 96, times its device pixel ratio) and that width is held against
// 70 pixels. An ordinary 96-dpi desktop gives 67.2 and is never asked; 120 dpi
// or a pixel ratio of 1.25 gives 84 and is. The threshold lies at a scale of
// about 1.04 (100 dpi gives exactly 70 and is not asked).
struct DisplayMeasure {
    double logical_dpi = 96.0;
    double device_pixel_ratio = 1.0;
};

constexpr double designed_test_font_width = 67.2;  // pixels, at 96 dpi
constexpr double largest_small_fonts_width = 70.0;

// The width "test font length" takes on this display, in designed pixels.
double test_font_width(const DisplayMeasure& display);

// True when the display enlarges text so much that the player should be asked.
bool asks_about_large_fonts(const DisplayMeasure& display);
