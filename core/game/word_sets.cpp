/*
 * Draws the random structures of one level game and maps item numbers to word numbers. The free
 * functions fill index-1 arrays by drawing RandomSource::uniform_int again until each value is
 * new. GameWords::draw_at_load runs them in a fixed order, reseeding from the clock before each
 * structure. On the marked words, take_marked_words must follow the load, since question_count,
 * item_word and words_in_game read the copy it makes. start_round and choice_order_for draw later
 * rounds and later choice orders on demand.
 */
#include "core/game/word_sets.h"

#include "core/game/level_rules.h"
#include "core/players/shared_state.h"
#include "core/support/random_source.h"
#include "core/words/subjects.h"

#include <algorithm>

namespace {

constexpr int block_count = 84;
constexpr int taught_words = SharedState::word_count;
constexpr int list_size = subjects::words_per_list;
constexpr int half_size = levels::round_size;

// A generator that keeps repeating itself (a test's fixed script) must not hang
// a draw. For a real generator the chance of this many repeats in a row is nil.
constexpr int redraw_limit = 1000;

// Draws uniform_int(m) again while taken(value) (or while a faulty source gives
// a number outside 1..m); after too many repeats it gives the smallest value
// that is not taken (there is always one: callers leave one).
template <typename Taken>
int draw_until_new(RandomSource& random, int m, Taken taken)
{
    // Worked case: with m = 10 and 1..9 taken, a source stuck on 3 uses up all 1000 attempts, and
    // then the scan returns 10. With m below 1 the scan finds nothing and 1 comes back.
    for (int attempt = 0; attempt < redraw_limit; ++attempt) {
        const int value = random.uniform_int(m);
        if (value >= 1 && value <= m && !taken(value))
            return value;
    }
    for (int value = 1; value <= m; ++value)
        if (!taken(value))
            return value;
    return 1;
}

// order[first..first+count-1] := offset + different integers 1..range (range >=
// count), each place drawn again while it repeats an earlier one.
template <typename Order>
void fill_by_redraw(RandomSource& random, Order& order, int first, int count, int range, int offset)
{
    for (int p = first; p < first + count; ++p) {
        // taken compares offset + value only with the places this call has already filled. So with
        // first 11 and offset 10, a draw of 4 is rejected once 14 stands in places 11..p-1.
        order[p] = offset + draw_until_new(random, range, [&](int value) {
            return std::find(&order[first], &order[p], offset + value) != &order[p];
        });
    }
}

} // namespace

TwentyNumbers pick_random_blocks(RandomSource& random)
{
    const int b1 = draw_until_new(random, block_count, [](int) { return false; });
    const int b2 = draw_until_new(random, block_count, [b1](int b) { return b == b1; });
    TwentyNumbers set{};
    for (int i = 1; i <= half_size; ++i) {
        // With half_size 10 and b1 = 3 this writes 21..30 into places 1..10. Block 84 ends at word
        // 840.
        set[i] = 10 * b1 - 10 + i;
        set[half_size + i] = 10 * b2 - 10 + i;
    }
    return set;
}

TwentyNumbers pick_distinct_words(RandomSource& random)
{
    TwentyNumbers set{};
    fill_by_redraw(random, set, 1, list_size, taught_words, 0);
    return set;
}

std::vector<int> shuffle_by_redraw(RandomSource& random, int n)
{
    std::vector<int> order(static_cast<size_t>(std::max(n, 0)) + 1, 0);
    if (n > 0)
        fill_by_redraw(random, order, 1, n, n, 0);
    return order;
}

void shuffle_second_half(RandomSource& random, TwentyNumbers& order)
{
    fill_by_redraw(random, order, half_size + 1, half_size, half_size, half_size);
}

int GameWords::level() const { return rules_ ? rules_->number : -1; }

GameWords GameWords::draw_at_load(const LevelRules& rules, int subject, RandomSource& random)
{
    GameWords words;
    // Only the address is kept, so the LevelRules passed in must outlive this GameWords.
    words.rules_ = &rules;
    words.subject_ = subject;
    // A board of pairs draws its first round's meaning slots first, and then
    // only what its subject needs: the random set, or the rounds' orders.
    const bool pairs = rules.rounds == Rounds::pairs;
    const bool random_set = subjects::is_random_set(subject);
    if (pairs) {
        random.reseed_from_clock();
        words.meaning_slots_ = shuffle_by_redraw(random, half_size);
    }
    // The random set is drawn on every level that is not a board of pairs, whatever the subject.
    // On a board of pairs it is drawn only for the random set.
    if (!pairs || random_set) {
        random.reseed_from_clock();
        words.random_set_ = rules.draw == WordDraw::distinct_words ? pick_distinct_words(random)
                                                                   : pick_random_blocks(random);
    }
    if (rules.draw == WordDraw::shuffled_list) {
        random.reseed_from_clock();
        const std::vector<int> order = shuffle_by_redraw(random, list_size);
        std::copy(order.begin(), order.end(), words.question_order_.begin());
    }
    if (rules.arranges_choices)
        words.next_choice_order(random);
    // This overwrites places 1..20 that a shuffled_list draw may have filled. It is skipped for
    // pairs on the random set, where item_word reads random_set_ in the order drawn.
    if (rules.plays_in_rounds() && !(pairs && random_set)) {
        // Each half of a list, one round, in its own order.
        random.reseed_from_clock();
        const std::vector<int> first_half = shuffle_by_redraw(random, half_size);
        std::copy(first_half.begin() + 1, first_half.end(), words.question_order_.begin() + 1);
        random.reseed_from_clock();
        shuffle_second_half(random, words.question_order_);
    }
    if (rules.plays_in_rounds() && subjects::is_marked_words(subject)) {
        // Round 1 of the marked words takes the first-half order drawn above.
        words.marked_rounds_.assign(2, std::vector<int>(half_size + 1, 0));
        std::copy(words.question_order_.begin() + 1, words.question_order_.begin() + half_size + 1,
                  words.marked_rounds_[1].begin() + 1);
    }
    return words;
}

void GameWords::take_marked_words(const SharedState& state)
{
    if (!subjects::is_marked_words(subject_))
        return;
    const int count = std::clamp<int>(state.marked_count, 0, taught_words);
    // Copies elements 0..count, which is count + 1 of them, then zeroes element 0, so marked_ is
    // indexed like marked_words. For example, marked_count 27 gives a vector of 28.
    marked_.assign(state.marked_words.begin(), state.marked_words.begin() + count + 1);
    marked_[0] = 0;
}

int GameWords::question_count() const
{
    if (!rules_)
        return 0;
    switch (subjects::kind_of(subject_)) {
    case subjects::Kind::word_list:
    case subjects::Kind::random_set:
        return list_size;
    case subjects::Kind::none:
        return 0;
    case subjects::Kind::marked_words:
        break;
    }
    const int marked = marked_.empty() ? 0 : static_cast<int>(marked_.size()) - 1;
    if (marked < rules_->minimum_marked())
        return 0;
    // Games in rounds ask whole rounds only. With half_size 10, 27 marked words give 20 items in 2
    // rounds, and the last 7 are never asked.
    return rules_->plays_in_rounds() ? half_size * (marked / half_size) : marked;
}

int GameWords::round_count() const
{
    return rules_ && rules_->plays_in_rounds() ? question_count() / half_size : 0;
}

int GameWords::item_word(int k) const
{
    if (k < 1 || k > question_count())
        return 0;
    if (subjects::is_random_set(subject_))
        return random_set_[k];
    if (subjects::is_word_list(subject_)) {
        // For example, with list_size 20, subject 3 and k = 5 give base 40. That is word 45
        // unshuffled, or 40 + question_order_[5] when lists are shuffled.
        const int base = list_size * (subject_ - 1);
        return base + (shuffles_lists() ? question_order_[k] : k);
    }
    // The marked words.
    if (!rules_->plays_in_rounds())
        return marked_[static_cast<size_t>(k)];
    const int round = levels::round_of(k);
    const auto drawn = static_cast<size_t>(round);
    if (drawn >= marked_rounds_.size() || marked_rounds_[drawn].empty())
        return 0;  // not drawn yet
    // marked_rounds_[r] holds positions into marked_, not word numbers. Rounds after the first
    // hold positions that start_round has already moved into that round's own range.
    const int position = marked_rounds_[drawn][static_cast<size_t>(k - levels::first_in_round(round) + 1)];
    return marked_[static_cast<size_t>(position)];
}

void GameWords::start_round(int round, RandomSource& random)
{
    if (round < 2 || !rules_ || !rules_->plays_in_rounds())
        return;
    if (rules_->rounds == Rounds::pairs) {
        random.reseed_from_clock();
        meaning_slots_ = shuffle_by_redraw(random, half_size);
    }
    if (!subjects::is_marked_words(subject_))
        return;
    // No reseed comes before this draw, so it continues from whatever seed the generator last got.
    // order[0] stays 0, and the rest move by first_in_round(round) - 1; for example, they move by
    // 10 when that round starts at 11.
    std::vector<int> order = shuffle_by_redraw(random, half_size);
    for (size_t j = 1; j < order.size(); ++j)
        order[j] += levels::first_in_round(round) - 1;
    // Rounds that were skipped stay empty vectors, and item_word answers 0 for their items.
    if (marked_rounds_.size() <= static_cast<size_t>(round))
        marked_rounds_.resize(static_cast<size_t>(round) + 1);
    marked_rounds_[static_cast<size_t>(round)] = std::move(order);
}

const std::vector<int>& GameWords::choice_order_for(int question_number, RandomSource& random)
{
    // choices_of_question_ starts at 1, so question 1 reuses the order drawn at load. Each later
    // question draws once, and asking again for the same question returns the same order.
    if (rules_ && rules_->arranges_choices && question_number > 1 && question_number != choices_of_question_) {
        next_choice_order(random);
        choices_of_question_ = question_number;
    }
    return choice_order_;
}

void GameWords::next_choice_order(RandomSource& random)
{
    random.reseed_from_clock();
    choice_order_ = shuffle_by_redraw(random, 5);
}

std::vector<int> GameWords::words_in_game() const
{
    std::vector<int> words;
    const int count = question_count();
    for (int k = 1; k <= count; ++k)
        words.push_back(subjects::is_marked_words(subject_) ? marked_[static_cast<size_t>(k)] : item_word(k));
    return words;
}

bool GameWords::shuffles_lists() const { return rules_ && rules_->shuffles_word_lists(); }
