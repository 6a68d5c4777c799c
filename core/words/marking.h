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

// The two commands that take words off the marked words. Each rewrites the
// marks file at once; when it cannot be written the command does not happen:
// the marks in memory are put back as the file still holds them, and the
// result is not ok and tells why.

// unmark_word ("Unmark This Word"): the mark of `word` becomes 0. marked_count
// and marked_words keep their values until the next full read. A number
// outside 1..840 names no word: nothing changes and nothing is written.
FileResult unmark_word(SharedState& state, PlayerFiles& files, int word);

// clear_marks ("Unmark All Words"): every mark and marked_count become 0;
// marked_words is left as it was (the count says it is empty).
FileResult clear_marks(SharedState& state, PlayerFiles& files);
