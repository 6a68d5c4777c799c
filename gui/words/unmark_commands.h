#pragma once

class QWidget;
struct Program;

// The two commands of the Options menu that take words off the player's marked
// words. Both rewrite his marks file at once (atomically, through PlayerFiles).
// When the file cannot be written the command does not happen: the marks in
// memory are put back as the file still holds them, the player is told why in
// plain words, and the command gives false.

// "Unmark This Word": the mark of `word` (the word on screen) becomes 0.
// marked_count and marked_words keep their values until the next full read.
bool unmark_word(Program& program, QWidget* screen, int word);

// "Unmark All Words": every mark and marked_count become 0. What follows is
// the caller's: a level screen sets its running score to 0 and loads itself
// again; the scores screen greys its Marked Words item and stays as it is.
bool clear_marks(Program& program, QWidget* screen);
