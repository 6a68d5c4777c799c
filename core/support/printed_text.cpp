/*
 * Splits text into printed lines of one weight.
 */
#include "core/support/printed_text.h"

#include <QRegularExpression>

void append_printed_lines(PrintedText& printed, const QString& text, bool bold)
{
    // CR LF is tried first, so it counts as one break, not two.
    static const QRegularExpression line_end(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(line_end))
        printed.push_back({line, bold});
}
