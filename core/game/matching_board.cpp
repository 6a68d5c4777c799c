/*
 * Keeps one matching round as twenty labels in two columns, plus the meaning label of each word,
 * and changes them only through fill, press, the two drag calls and drop, each applied in the
 * order its events arrive. The functions in matching turn drop results and elapsed time into
 * points, and build the score and round captions. fill has to come first in a round, because until
 * then every label is hidden and round_over already answers true. All full repaints go through
 * paint_all, which also clears red labels.
 */
#include "core/game/matching_board.h"

#include "core/game/game_cycle.h"
#include "core/game/level_rules.h"
#include "core/players/player_files.h"
#include "core/words/subjects.h"

#include <cmath>

namespace {

// Every label shows its text followed by one blank.
QString label_caption(const QString& text) { return text + QLatin1Char(' '); }

}  // namespace

// Word k's meaning label is meaning_slots[k+1] - 1. It falls back to label k when the vector is
// too short or the entry is off the board. For example, meaning_slots {0, 3, 1, ...} puts word 0's
// meaning in label 2 and word 1's meaning in label 0. Every slot is settled before any caption is
// written.
void MatchingBoard::fill(const std::array<QString, size>& words, const std::array<QString, size>& meanings,
                         const std::vector<int>& meaning_slots)
{
    for (int k = 0; k < size; ++k) {
        const size_t place = static_cast<size_t>(k) + 1;
        const int slot = place < meaning_slots.size() ? meaning_slots[place] - 1 : k;
        meaning_of_word_[static_cast<size_t>(k)] = on_board(slot) ? slot : k;
    }
    // Colours and last presses are left as they were, so a label that went red in the last round
    // stays red until a press on another label or a hit repaints it.
    for (int k = 0; k < size; ++k) {
        Label& word = label(Column::words, k);
        word.caption = label_caption(words[static_cast<size_t>(k)]);
        word.visible = true;
        Label& meaning = label(Column::meanings, meaning_of_word_[static_cast<size_t>(k)]);
        meaning.caption = label_caption(meanings[static_cast<size_t>(k)]);
        meaning.visible = true;
    }
}

bool MatchingBoard::round_over() const
{
    for (const auto& column : labels_)
        for (const Label& each : column)
            if (each.visible)
                return false;
    return true;
}

void MatchingBoard::press(Column column, int i)
{
    if (!on_board(i))
        return;
    // Each column remembers its own last press, and both start at 0, so a first press on label 0
    // repaints nothing. An off-board index returns before this line and leaves the memory
    // unchanged.
    int& last = last_pressed_[static_cast<size_t>(index(column))];
    if (i != last)
        paint_all(Colour::teal);
    last = i;
}

void MatchingBoard::drag_over(Column target, int j, Column source)
{
    if (!on_board(j) || label(target, j).colour == Colour::red)
        return;
    // Only the target column is reset here, so a green label in the other column stays green until
    // drag_over_background or a full repaint.
    for (Label& each : labels_[static_cast<size_t>(index(target))])
        if (each.colour != Colour::red)
            each.colour = Colour::teal;
    if (source != target)
        label(target, j).colour = Colour::green;
}

void MatchingBoard::drag_over_background()
{
    for (auto& column : labels_)
        for (Label& each : column)
            if (each.colour == Colour::green)
                each.colour = Colour::teal;
}

MatchingBoard::Drop MatchingBoard::drop(Column target, int j, Column source, int i)
{
    // Only a label on show can be dragged or dropped on; anything else is a
    // late or stray event.
    if (!on_board(i) || !on_board(j) || !visible(source, i) || !visible(target, j))
        return Drop::nothing;
    const QString& dragged = caption(source, i);
    // Both captions carry the trailing blank added by fill, so equal words still compare equal.
    // This test also catches a label dropped on itself.
    if (dragged == caption(target, j))
        return Drop::nothing;

    bool hit = false;
    if (target == Column::words) {
        hit = dragged == caption(Column::meanings, meaning_of_word_[static_cast<size_t>(j)]);
    } else {
        // Scans from the last word down and judges only the first caption it matches, which is the
        // last word with the dragged caption. It does so whether or not that word is still on
        // show. When no word matches, the drop is a miss.
        for (int k = size - 1; k >= 0; --k) {
            if (caption(Column::words, k) == dragged) {
                hit = meaning_of_word_[static_cast<size_t>(k)] == j;
                break;
            }
        }
    }
    if (!hit) {
        // On a miss only the target turns red, while the dragged label keeps its colour and stays
        // on show.
        label(target, j).colour = Colour::red;
        return Drop::miss;
    }
    label(source, i).visible = false;
    label(target, j).visible = false;
    paint_all(Colour::teal);
    return Drop::hit;
}

const MatchingBoard::Label& MatchingBoard::label(Column column, int i) const
{
    // Every off-board read gets this one shared default: an empty caption, hidden, and teal.
    static const Label none;
    return on_board(i) ? labels_[static_cast<size_t>(index(column))][static_cast<size_t>(i)] : none;
}

MatchingBoard::Label& MatchingBoard::label(Column column, int i)
{
    // Every call in this file passes an index already on the board, so the fallback to label 0 is
    // not reached from here.
    return labels_[static_cast<size_t>(index(column))][static_cast<size_t>(on_board(i) ? i : 0)];
}

void MatchingBoard::paint_all(Colour colour)
{
    for (auto& column : labels_)
        for (Label& each : column)
            each.colour = colour;
}

namespace matching {

namespace {
constexpr int full_bonus = 40;
constexpr int full_bonus_seconds_per_round = 20;
constexpr double hit_points_per_game = 80.0;
}  // namespace

double match_step(int subject, int round_count)
{
    // For example, 3 rounds give 80 / 30 ≈ 2.67 points a hit, and 2 rounds give 4.0, the same as
    // the fallback below.
    if (subjects::is_marked_words(subject) && round_count > 0)
        return hit_points_per_game / (MatchingBoard::size * round_count);
    return 4.0;
}

double drop_points(MatchingBoard::Drop drop, int subject, int round_count)
{
    switch (drop) {
    case MatchingBoard::Drop::hit:
        return match_step(subject, round_count);
    case MatchingBoard::Drop::miss:
        return -match_step(subject, round_count);
    case MatchingBoard::Drop::nothing:
        break;
    }
    return 0.0;
}

int time_bonus(int elapsed_seconds, int round_count)
{
    if (round_count < 1)
        return 0;
    const int full_until = full_bonus_seconds_per_round * round_count;
    if (elapsed_seconds <= full_until)
        return full_bonus;
    // Falls by one point every half second per round: to 0 over another 20 s a round.
    const double bonus = full_bonus - (elapsed_seconds - full_until) / (round_count * 0.5);
    return bonus > 0 ? round_score(bonus) : 0;
}

QString score_text(float match_points, int time_bonus)
{
    const double total = static_cast<double>(match_points) + time_bonus;
    // This is floor, not truncation: 79.6 + 40 gives "Score 119", and -2.5 gives "Score -3".
    return QStringLiteral("Score ") + QString::number(static_cast<long long>(std::floor(total)));
}

QString round_caption(int subject, int round, int round_count)
{
    const QString gap = subjects::is_marked_words(subject) ? QStringLiteral("    ") : QStringLiteral(" ");
    return levels::rules(levels::level_four).caption_title + game_rules::subject_caption_part(subject) + gap
           + QStringLiteral("Round Number ") + QString::number(round) + QStringLiteral(" of ")
           + QString::number(round_count);
}

}  // namespace matching
