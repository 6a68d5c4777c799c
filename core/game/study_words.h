#pragma once

#include "core/support/printed_text.h"

#include <QString>

#include <vector>

struct WordBank;

// The rules of the Study Words screen, without any window: its caption, the
// word number label, and the word list as it goes to the printer.
namespace study_words {

// The level's caption title and the subject part; it stays while the screen is open.
QString caption(int subject);

// "Word Number k of N".
QString word_number_text(int item, int item_count);

// Wraps a definition for the printer: a count of the characters copied since
// the last break goes up with each character, and once it is above 70 the next
// blank copied is followed by CR LF. Lines break only after a blank, so a run
// without blanks goes on past 71 characters. (The help topics wrap by a rule
// of their own.)
QString wrap_definition_for_printing(const QString& definition);

// The printout of the screen's words, in the order shown: for item i with word
// w, the bold line "Word #i  <word line>", then its wrapped definition, plain.
PrintedText word_list_for_printing(const WordBank& bank, const std::vector<int>& words);

}  // namespace study_words
