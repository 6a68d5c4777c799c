#pragma once

#include <QString>

// The six help topics: their menu captions, the names of their text boxes on
// the help screen and their texts, plus the line wrapping used to print them.
namespace help_topics {

constexpr int topic_count = 6;

// Caption of Help item `topic` (0..5), e.g. "Description"; empty outside 0..5.
QString caption(int topic);
// objectName of the topic's text box on the help screen, e.g. "description_text".
QString box_name(int topic);
// The topic's text: its heading line first, lines ending in CR LF.
QString text(int topic);

// Breaks long lines for the printer: counting characters since the last
// carriage return or inserted break, a CR LF goes in before the first blank
// met once more than 70 have been counted; that blank opens the new line.
QString wrap_for_printing(const QString& text);

}  // namespace help_topics
