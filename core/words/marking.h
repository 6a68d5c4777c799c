#pragma once

#include "core/players/player_files.h"

#include <array>

struct SharedState;

// One check box of the marking panel as the save sees it: the word it stands
// for and whether it is ticked.
struct MarkingBox {
    int word = 0;  // word number 1..840; 0 leaves the box out of the save
    bool ticked = false;
};
using MarkingBoxes = std::array<MarkingBox, 20>;

// save_marking_panel: re-reads the 840 marks of the player's marks file into
// word_marks (marked_words and marked_count are not rebuilt), writes each box
// into the mark of its word and replaces the marks file with word_marks. On
// success marked_count becomes the number of 1s written.
//
// Nothing is written when the marks file cannot be read back, so a file that
// cannot be read is never replaced from stale marks; when the write fails the
// file keeps what it held (it is replaced atomically). In both cases the result
// is not ok and its message tells the player why.
FileResult save_marking_panel(SharedState& state, PlayerFiles& files, const MarkingBoxes& boxes);
