#pragma once

class QWidget;
struct Program;

// The two commands of the Options menu that take words off the player's marked
// words, as the menus run them: the rule is core's (core/words/marking.h);
// here the player is told, in plain words, when his marks file could not be
// written and the command therefore did not happen. Each gives whether it
// happened.

// "Unmark This Word" on `word`, the word on screen.
bool unmark_word_command(Program& program, QWidget* screen, int word);

// "Unmark All Words". What follows is the caller's: a level screen sets its
// running score to 0 and loads itself again; the scores screen greys its
// Marked Words item and stays as it is.
bool clear_marks_command(Program& program, QWidget* screen);
