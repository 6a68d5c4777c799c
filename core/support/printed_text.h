#pragma once

#include <QString>

#include <vector>

// Text on its way to the printer: lines in the printer's own font, each plain
// or bold. The screens that print build it; one printing piece puts it on paper.
struct PrintedLine {
    QString text;
    bool bold = false;

    bool operator==(const PrintedLine& other) const { return text == other.text && bold == other.bold; }
};
using PrintedText = std::vector<PrintedLine>;

// Appends the lines of `text` (split at CR LF, a lone CR or a lone LF), all of
// one weight. A text that ends with a line end gives an empty last line.
void append_printed_lines(PrintedText& printed, const QString& text, bool bold = false);
