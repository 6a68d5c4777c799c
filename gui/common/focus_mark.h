#pragma once

#include <QColor>

class QWidget;

// Keeps the keyboard focus where a player can see it, on every screen and in
// every message box:
//   - the control that holds the focus is ringed: a yellow line two pixels
//     wide with a black edge outside it, drawn just outside the control's box,
//     so that it reads on the teal board, on grey buttons and on the light
//     ground of a message box alike. The ring follows the focus however it
//     moves (Tab, the arrow keys, a click, the screen moving it to Continue).
//     A control that takes no focus of its own (the resting box FocusBox) is
//     never ringed: holding the focus there means that nothing is chosen.
//   - a window that shows takes the keyboard, and one that closes gives it
//     back to the window used before it (a message box to its screen, the
//     help screen or the about box to the screen beside it). A window manager
//     does this on most desktops; without one the keys would reach a window
//     that does not know it has them, so that neither the ring nor the arrow
//     keys work.
namespace focus_mark {

inline const QColor ring_colour{255, 255, 0};
inline const QColor edge_colour{0, 0, 0};
constexpr int ring_width = 2;                 // of the yellow line
constexpr int mark_width = ring_width + 1;    // with its black edge

// Starts the mark for the whole application; every call after the first does
// nothing. Every screen's window calls it (screen_look::make_main_screen).
void install();

// The control the ring stands around, or null while no ring shows.
QWidget* ringed_control();

}  // namespace focus_mark
