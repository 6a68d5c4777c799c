/*
 * Small helpers for the type-in quiz. The memorising list sorts by character code
 * (Qt::CaseSensitive), so every capitalised word comes before the lower-case ones.
 */
#include "core/game/type_in_quiz.h"

#include "core/game/game_cycle.h"
#include "core/game/level_rules.h"

namespace type_in_quiz {

QString memorising_caption(int subject)
{
    return levels::rules(levels::level_five).caption_title + game_rules::subject_caption_part(subject);
}

bool is_right_answer(const QString& typed, const QString& quiz_word)
{
    return typed.toLower() == quiz_word.toLower();
}

QStringList memorising_list(QStringList round_words)
{
    round_words.sort(Qt::CaseSensitive);
    return round_words;
}

QString correct_answer_text(const QString& quiz_word)
{
    return quiz_word + QStringLiteral(" is the correct answer.");
}

}  // namespace type_in_quiz
