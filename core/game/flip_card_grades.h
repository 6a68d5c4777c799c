#pragma once

// Level Three's self-grades: after a flip card shows its definition the player
// grades his own answer from 0 (not even close) to 5 (nailed it).
namespace flip_card_grades {

constexpr int lowest = 0;
constexpr int highest = 5;
constexpr int count = highest - lowest + 1;

constexpr bool is_grade(int grade) { return grade >= lowest && grade <= highest; }

// What a grade adds to the running score: the grade itself on a word list or
// the random set (20 cards, at most 100); grade x 20 / N on the marked words
// of N cards, worked out in double precision (RunningScore stores the sum back
// in single precision), so that top grades on every card add up to 100.
double score_step(int grade, int subject, int card_count);

// A card graded below 4 counts as missed: its word stands in red on the
// marking panel.
constexpr bool counts_as_missed(int grade) { return grade < 4; }

}  // namespace flip_card_grades
