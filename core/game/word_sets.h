#pragma once

#include <array>
#include <vector>

class RandomSource;
struct LevelRules;
struct SharedState;

// The random draws that build word sets. Each draws integers 1..m as
// RandomSource::uniform_int(m); none reseeds (callers reseed where the game says).
// Arrays are used from index 1, like the screens' own arrays; index 0 holds 0.
using TwentyNumbers = std::array<int, 21>;

// Two different blocks of ten consecutive word numbers (block b holds 10b-9..10b,
// b in 1..84): places 1..10 block b1 ascending, places 11..20 block b2 ascending.
TwentyNumbers pick_random_blocks(RandomSource& random);
// 20 different word numbers 1..840 in the order drawn.
TwentyNumbers pick_distinct_words(RandomSource& random);
// A permutation order[1..n] of 1..n, each place drawn again while it repeats an
// earlier one. The result has n + 1 elements; element 0 is 0.
std::vector<int> shuffle_by_redraw(RandomSource& random, int n);
// Fills places 11..20 of `order` with a permutation of 11..20, drawn the same way.
void shuffle_second_half(RandomSource& random, TwentyNumbers& order);

// The words of one game on one level screen, drawn when the screen loads and
// kept by that screen until it unloads.
//
// Use in a screen's load:
//   GameWords words = GameWords::draw_at_load(levels::rules(level), state.current_subject, *program.random);
//   ... read the marks (on the levels that do) ...
//   words.take_marked_words(state);        // needed only on the marked words
//   if (words.question_count() == 0) ...   // too few marked words: start no game
//   first word: words.item_word(1)
class GameWords {
public:
    // Reseeds and draws the screen's random structures in the order the level
    // does at load (its WordDraw and Rounds); subject -1 marked words, 0 random set, 1..42
    // word list n. Any other subject gives a game of no items.
    static GameWords draw_at_load(const LevelRules& rules, int subject, RandomSource& random);

    // On the marked words: takes a copy of marked_words[1..marked_count] as the
    // game's words (later marking does not change them). Does nothing on another
    // subject. Call it after the load has read the marks.
    void take_marked_words(const SharedState& state);

    int level() const;
    int subject() const { return subject_; }

    // Items of the game: questions or cards (Level Four: pairs, 10 per round).
    // 0 when a marked-words game has fewer words than its minimum.
    int question_count() const;
    // Rounds of ten on Levels Four and Five (0 elsewhere).
    int round_count() const;

    // The word number of item k (1-based, in the order shown). Level Four: item
    // 10(r-1)+j is the j-th word of round r. On the marked words of Levels Four
    // and Five only the rounds drawn so far are known. 0 outside the game.
    int item_word(int k) const;
    int first_word() const { return item_word(1); }
    // Every word the game can ask, in no set order: on the marked words of a
    // game in rounds also the rounds not drawn yet. Empty for a game of no items.
    std::vector<int> words_in_game() const;

    // Level Four and Level Five: starts round r (2..round_count) when the player
    // moves on. Level Four reseeds and draws new meaning slots, then on the marked
    // words draws the round's word order (no second reseed). Level Five draws the
    // round's order on the marked words only, without reseeding.
    void start_round(int round, RandomSource& random);
    // Level Four: the j-th word's meaning (j = 1..10) stands in meaning label
    // meaning_slots()[j] - 1.
    const std::vector<int>& meaning_slots() const { return meaning_slots_; }

    // Where the level arranges its choices (Level Two): the arrangement of the
    // five choices of question k (places 1..5). Question 1 keeps the one drawn
    // at load; every later question reseeds and draws its own, the first time
    // it is asked for. Empty where the level arranges none.
    const std::vector<int>& choice_order_for(int question_number, RandomSource& random);

    // The drawn structures, for screens that show them and for tests.
    const TwentyNumbers& random_set() const { return random_set_; }
    const TwentyNumbers& question_order() const { return question_order_; }

private:
    // Word lists are asked in a drawn order rather than in list order.
    bool shuffles_lists() const;
    void next_choice_order(RandomSource& random);

    const LevelRules* rules_ = nullptr;
    int subject_ = 0;
    TwentyNumbers random_set_{};
    TwentyNumbers question_order_{};   // Level Two 1..20; Level Four/Five halves
    std::vector<int> meaning_slots_;
    std::vector<int> choice_order_;
    int choices_of_question_ = 1;       // the question choice_order_ belongs to
    std::vector<int> marked_;           // marked_words[1..N] at load, index 0 unused
    std::vector<std::vector<int>> marked_rounds_;  // per round drawn: positions into marked_
};
