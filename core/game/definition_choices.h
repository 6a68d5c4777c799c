#pragma once

#include <QString>

#include <array>
#include <vector>

struct WordBank;

// Level Two's question: the first definition line of a word with the word
// blanked out, and five words as choices. The choices are the quizzed word and
// the four entries that follow it in the word bank (words 837 to 840 reach into
// entries 841 to 844), placed in the options by a drawn arrangement.
namespace definition_choices {

constexpr int choice_count = 5;

// The bank entry shown in each option: option i (0..4) holds entry
// word + choice_order[i + 1] - 1. choice_order is a permutation of 1..5 in
// places 1..5, as GameWords::choice_order_for() gives it.
std::array<int, choice_count> entries_in_options(int word, const std::vector<int>& choice_order);

// The option (0..4) that holds the quizzed word: the place of 1 in the
// arrangement, less one; -1 when the arrangement holds no 1.
int right_option(const std::vector<int>& choice_order);

// A question that begins with the blank (the word opened the definition line)
// shows its choices with a capital first letter, the rest unchanged; any other
// question shows them as they are (lower case).
QString choice_caption(const QString& word, const QString& question);

// One question as the screen shows it.
struct Question {
    QString text;
    std::array<QString, choice_count> choices;  // caption of option 0..4; empty
                                                // where the bank lacks the entry
    int right_option = -1;                       // 0..4
};

// The question of `word` with the choices arranged by `choice_order`, from a
// bank read in the definition-first form (quiz words and blanked lines).
Question make_question(const WordBank& bank, int word, const std::vector<int>& choice_order);

}  // namespace definition_choices
