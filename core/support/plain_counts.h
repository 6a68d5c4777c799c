#pragma once

#include <QString>

// Words that agree with their number, for messages that count things:
// "1 word is missing", "2 words are missing".
namespace plain_counts {

// The count with its noun: "1 marked word", "0 marked words", "3 marked words".
QString counted(int count, const QString& singular, const QString& plural);

// The verb that agrees with a count: "is" for exactly one, else "are".
QString is_or_are(int count);

// Part of a whole (0 <= part <= whole) as the subject of a sentence, in lower
// case: "1 of the 20 words", "2 of the 20 words"; the whole of one or more as
// "the only word" and "all 20 words". Its verb agrees with `part`.
QString part_of_whole(int part, int whole, const QString& singular, const QString& plural);

}  // namespace plain_counts
