/*
 * Builds Level Two's question from one bank. entries_in_options maps each option to a bank entry
 * through the arrangement, and right_option finds where the quizzed word landed. choice_caption
 * capitalises the choices when the blank opens the definition line, and make_question joins the
 * three.
 */
#include "core/game/definition_choices.h"

#include "core/words/word_bank.h"

namespace definition_choices {

namespace {
const QChar blank_start = QLatin1Char('_');
}  // namespace

std::array<int, choice_count> entries_in_options(int word, const std::vector<int>& choice_order)
{
    std::array<int, choice_count> entries{};
    for (int i = 0; i < choice_count; ++i) {
        const size_t place = static_cast<size_t>(i + 1);
        // Place 0 of the arrangement is never read, and a place past the vector's end reads as
        // offset 0, which the check below turns into entry 0. Example: word 12 with choice_order
        // {0, 3, 1, ...} puts entry 12 + 3 - 1 = 14 in option 0.
        const int offset = place < choice_order.size() ? choice_order[place] : 0;
        // A faulty arrangement gives an entry that does not exist, never a wrong one.
        entries[static_cast<size_t>(i)] = offset >= 1 && offset <= choice_count ? word + offset - 1 : 0;
    }
    return entries;
}

int right_option(const std::vector<int>& choice_order)
{
    // Only places 1..5 are searched, so a 1 standing beyond place 5 is not found and the result is
    // -1.
    for (size_t place = 1; place < choice_order.size() && place <= choice_count; ++place)
        if (choice_order[place] == 1)
            return static_cast<int>(place) - 1;
    return -1;
}

QString choice_caption(const QString& word, const QString& question)
{
    // An empty word is returned unchanged, so the left(1) and mid(1) below only run on a word of
    // at least one character.
    if (word.isEmpty() || !question.startsWith(blank_start))
        return word;
    return word.left(1).toUpper() + word.mid(1);
}

Question make_question(const WordBank& bank, int word, const std::vector<int>& choice_order)
{
    Question question;
    question.text = question_from_blanked_line(bank.entry(word).definition);
    const std::array<int, choice_count> entries = entries_in_options(word, choice_order);
    for (size_t i = 0; i < entries.size(); ++i)
        question.choices[i] = choice_caption(bank.entry(entries[i]).word_line, question.text);
    question.right_option = right_option(choice_order);
    return question;
}

}  // namespace definition_choices
