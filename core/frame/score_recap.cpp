/*
 * Builds the scores screen's summary from score records, fed to add one at a time in log order.
 * The last record seen becomes the "just got" line. Only the player's own records on the current
 * subject, at levels that keep scores, fill a per-level ring of the newest scores. scores_buttons
 * decides separately which of the next-level and next-list buttons stay shown.
 */
#include "core/frame/score_recap.h"

#include "core/game/level_rules.h"
#include "core/words/subjects.h"

#include "core/players/shared_state.h"

#include <utility>

namespace {

QString subject_ending(int subject)
{
    if (subject == SharedState::random_subject)
        return QStringLiteral(" on the random word list");
    if (subject == SharedState::marked_subject)
        return QStringLiteral(" on the marked word list");
    return QStringLiteral(" on word list ") + QString::number(subject);
}

}  // namespace

ScoreRecap::ScoreRecap(QString player_name, int current_subject)
    : player_name_(std::move(player_name)), current_subject_(current_subject)
{
}

// Every record, including other players' records, becomes the latest, so the recap line reports
// the log's final record.
void ScoreRecap::add(const QString& name, int level, int subject, int score)
{
    has_last_ = true;
    last_level_ = level;
    last_score_ = score;

    if (subject != current_subject_ || !levels::keeps_scores(level) || name != player_name_)
        return;
    // counts_ keeps the total ever added, and the slot is that total modulo the row width. Once a
    // row is full, each new score overwrites the oldest one.
    newest_[level][counts_[level] % shown_per_row] = score;
    ++counts_[level];
}

// This updates the recap line without touching any row or count.
void ScoreRecap::add_unlogged(int level, int score)
{
    has_last_ = true;
    last_level_ = level;
    last_score_ = score;
}

QString ScoreRecap::recap_line() const
{
    if (!has_last_)
        return {};
    return QStringLiteral("You just got a score of ") + QString::number(last_score_)
           + QStringLiteral(" on level ") + QString::number(last_level_) + subject_ending(current_subject_);
}

QString ScoreRecap::row(int level) const
{
    QString text;
    if (!levels::keeps_scores(level))
        return text;
    const std::int64_t count = counts_[level];
    const std::int64_t shown = count < shown_per_row ? count : shown_per_row;
    // The loop walks backwards from the newest slot, so the row reads newest first. A level with
    // no scores gives an empty string.
    for (std::int64_t k = 1; k <= shown; ++k) {
        text += QLatin1Char(' ');
        text += QString::number(newest_[level][(count - k) % shown_per_row]);
    }
    return text;
}

std::int64_t ScoreRecap::score_count(int level) const
{
    return levels::keeps_scores(level) ? counts_[level] : 0;
}

NextGame scores_button_game(ScoresButton button, int current_level, int current_subject)
{
    switch (button) {
    case ScoresButton::same_level:
        break;
    case ScoresButton::next_level:
        return {current_level + 1, current_subject};
    case ScoresButton::next_list:
        // Moving to the next list also restarts at the first level.
        return {levels::first_level, current_subject + 1};
    }
    return {current_level, current_subject};
}

ScoresButtons scores_buttons(int current_level, int current_subject, int marked_count)
{
    ScoresButtons shown;
    const NextGame next_level = scores_button_game(ScoresButton::next_level, current_level, current_subject);
    // Next level is hidden past the last level, or when that level could not be played on the
    // marked words with this many marked.
    if (!levels::exists(next_level.level)
        || !levels::marked_game_possible(next_level.level, next_level.subject, marked_count))
        shown.next_level = false;
    // From one word list to the next: not from the random set or the marked
    // words, nor past the last list.
    const NextGame next_list = scores_button_game(ScoresButton::next_list, current_level, current_subject);
    // For example, subject 42 would move to 43, which is not a word list, so the button is hidden.
    if (!subjects::is_word_list(current_subject) || !subjects::is_word_list(next_list.subject))
        shown.next_list = false;
    return shown;
}
