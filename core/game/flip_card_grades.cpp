/*
 * Turns a Level Three self-grade into the step it adds to the running score.
 */
#include "core/game/flip_card_grades.h"

#include "core/words/subjects.h"

namespace flip_card_grades {

namespace {
constexpr double marked_words_total_per_grade = 20.0;  // 20 cards' worth, spread over N
}

double score_step(int grade, int subject, int card_count)
{
    if (!is_grade(grade))
        return 0.0;
    if (subjects::is_marked_words(subject) && card_count > 0)
        return grade * marked_words_total_per_grade / card_count;
    return grade;
}

}  // namespace flip_card_grades
