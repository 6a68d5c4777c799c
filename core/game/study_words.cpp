/*
 * Builds the Study Words captions and its printout. word_list_for_printing walks the chosen word
 * numbers in order, looks up each entry in the bank, and passes its definition through
 * wrap_definition_for_printing before adding the lines.
 */
#include "core/game/study_words.h"

#include "core/game/game_cycle.h"
#include "core/game/level_rules.h"
#include "core/words/word_bank.h"

namespace study_words {

QString caption(int subject)
{
    return levels::rules(levels::study_words).caption_title + game_rules::subject_caption_part(subject);
}

QString word_number_text(int item, int item_count)
{
    return QStringLiteral("Word Number ") + QString::number(item) + QStringLiteral(" of ")
           + QString::number(item_count);
}

QString wrap_definition_for_printing(const QString& definition)
{
    QString wrapped;
    wrapped.reserve(definition.size() + definition.size() / 35);
    int counted = 0;
    for (const QChar c : definition) {
        wrapped += c;
        ++counted;
        // The blank is copied before this test, so it ends the line. For example, a blank as the
        // 71st character gets CR LF straight after it.
        if (counted > 70 && c == QLatin1Char(' ')) {
            wrapped += QStringLiteral("\r\n");
            counted = 0;
        }
    }
    return wrapped;
}

PrintedText word_list_for_printing(const WordBank& bank, const std::vector<int>& words)
{
    PrintedText printed;
    int item = 0;
    for (const int word : words) {
        const WordEntry& entry = bank.entry(word);
        printed.push_back({QStringLiteral("Word #") + QString::number(++item) + QStringLiteral("  ") + entry.word_line,
                           true});
        append_printed_lines(printed, wrap_definition_for_printing(entry.definition));
    }
    return printed;
}

}  // namespace study_words
