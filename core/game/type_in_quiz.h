#pragma once

#include <QString>
#include <QStringList>

// The rules of Level Five, the type-in quiz, without any window. A game runs in
// rounds of ten words: the round's words first stand in a list to memorise,
// then each is asked by its first definition line with the word blanked out,
// and the player types the word.
namespace type_in_quiz {

// The caption while the round's words are memorised: the level's caption title and the subject
// part only. While questions are asked the caption also carries the question
// part, as on every level.
QString memorising_caption(int subject);

// The typed answer is right when the whole text, lower-cased, equals the quiz
// word lower-cased. Nothing is trimmed: a blank before or after, or an empty
// box, is wrong.
bool is_right_answer(const QString& typed, const QString& quiz_word);

// The round's quiz words in the alphabetical order of the memorising list.
QStringList memorising_list(QStringList round_words);

// The answer shown beside a wrong one: "<word> is the correct answer."
QString correct_answer_text(const QString& quiz_word);

}  // namespace type_in_quiz
