/*
 * Turns the 840 word marks into the marks file's bytes and back: format_marks writes each of words
 * 1 to 840 as a number on its own CR LF line, and parse_marks reads them line by line, setting 0
 * for lines that are absent or hold no number and counting each kind so the caller can tell the
 * player.
 */
#include "core/players/marks_file.h"

#include "core/players/record_fields.h"
#include "core/players/shared_state.h"

#include <cstring>

QString marks_file_name(const QString& player_name) { return player_name + QStringLiteral(".txt"); }

QByteArray format_marks(const Marks& marks)
{
    QByteArray content;
    content.reserve(SharedState::word_count * 3);
    for (int k = 1; k <= SharedState::word_count; ++k)
        content += QByteArray::number(marks[k]) + "\r\n";
    return content;
}

MarksReadResult parse_marks(QByteArrayView bytes, Marks& marks)
{
    MarksReadResult result;
    if (bytes.startsWith("\xEF\xBB\xBF"))  // a byte order mark left by an editor
        bytes = bytes.sliced(3);
    const char* pos = bytes.begin();
    const char* const end = bytes.end();
    for (int k = 1; k <= SharedState::word_count; ++k) {
        if (pos >= end) {
            marks[k] = 0;
            ++result.missing_values;
            continue;
        }
        const char* newline = static_cast<const char*>(std::memchr(pos, '\n', end - pos));
        const char* line_end = newline ? newline : end;
        // trimmed() strips the CR of a CR LF ending and any blanks, so a line "1\r" reads as 1.
        FieldReader field(QByteArrayView(pos, line_end - pos).trimmed());
        pos = newline ? newline + 1 : end;
        int value = 0;
        if (field.number(value) && field.at_end()) {
            marks[k] = static_cast<int16_t>(value);
        } else {
            marks[k] = 0;
            ++result.unreadable_values;
        }
    }
    return result;
}
