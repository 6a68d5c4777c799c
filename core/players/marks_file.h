#pragma once

#include "core/players/file_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>

// A player's marks file, "<player_name>.txt": exactly 840 lines, line k the
// mark of word number k as a bare number and CR LF; 1 is marked, any other
// value is not and is written back as read.

using Marks = std::array<int16_t, 841>;  // index 0 unused, as in SharedState::word_marks

// A marks file holds 840 short lines; more than this is not read.
constexpr qint64 max_marks_file_bytes = 64 * 1024;

// write_marks_file(): also the number of 1s written.
struct MarksWriteResult : FileResult {
    int marked = 0;
};

// read_marks() / parse_marks(): how many of the 840 values were not in the file
// (they count as not marked) and how many lines held no number (read as 0).
struct MarksReadResult : FileResult {
    bool file_missing = false;
    int missing_values = 0;
    int unreadable_values = 0;
};

// The name of a player's marks file in the working folder: "<player_name>.txt".
QString marks_file_name(const QString& player_name);

// The 840 values as the file holds them.
QByteArray format_marks(const Marks& marks);

// The reader over bytes already in memory (also used by the fuzzers).
MarksReadResult parse_marks(QByteArrayView bytes, Marks& marks);
