#pragma once

#include "core/players/shared_state.h"

// The three kinds of subject a game is played on, as current_subject holds
// them: -1 the marked words, 0 a random set of 20 words, 1..42 word list n.
namespace subjects {

enum class Kind { marked_words, random_set, word_list, none };

constexpr int marked_words = SharedState::marked_subject;
constexpr int random_set = SharedState::random_subject;
constexpr int first_word_list = 1;
constexpr int last_word_list = SharedState::word_list_count;
constexpr int words_per_list = 20;

constexpr bool is_word_list(int subject) { return subject >= first_word_list && subject <= last_word_list; }
constexpr bool is_marked_words(int subject) { return subject == marked_words; }
constexpr bool is_random_set(int subject) { return subject == random_set; }

constexpr Kind kind_of(int subject)
{
    if (is_marked_words(subject))
        return Kind::marked_words;
    if (is_random_set(subject))
        return Kind::random_set;
    return is_word_list(subject) ? Kind::word_list : Kind::none;
}

// The first word number of word list n (1..42).
constexpr int first_word_of_list(int list) { return words_per_list * (list - 1) + 1; }

}  // namespace subjects
