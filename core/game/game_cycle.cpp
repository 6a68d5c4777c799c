/*
 * Implements the rules shared by the level screens: caption parts, score steps, how many items a
 * game cycles through, what the player is told when a game cannot start, and the GameCycle state
 * machine. A screen builds one GameCycle per load and calls answer() when the player answers. It
 * calls on_continue() on each Continue click and acts on the Step it returns, records_on() tells
 * which Step appends the score record, and marks_saved() ends the marking phase.
 */
#include "core/game/game_cycle.h"

#include "core/players/player_files.h"
#include "core/players/shared_state.h"
#include "core/support/plain_counts.h"
#include "core/game/word_sets.h"
#include "core/words/word_bank.h"

#include <algorithm>
#include <cmath>

namespace game_rules {

QString subject_caption_part(int subject)
{
    if (subjects::is_marked_words(subject))
        return QStringLiteral("Marked Words");
    if (subjects::is_random_set(subject))
        return QStringLiteral("Random Set Of 20 Words");
    return QStringLiteral("Word List #") + QString::number(subject);
}

QString question_caption_part(int question_number, int question_count)
{
    return QStringLiteral("    Question ") + QString::number(question_number) + QStringLiteral(" of ")
           + QString::number(question_count);
}

QString game_caption(const QString& title, int subject, int question_number, int question_count)
{
    return title + subject_caption_part(subject) + question_caption_part(question_number, question_count);
}

double right_answer_step(int subject, int question_count)
{
    if (subjects::is_marked_words(subject) && question_count > 0)
        return 100.0 / question_count;
    return 5.0;
}

}  // namespace game_rules

int RunningScore::shown() const { return static_cast<int>(std::floor(static_cast<double>(value_))); }

int RunningScore::recorded() const { return round_score(static_cast<double>(value_)); }

QString RunningScore::label_text() const { return QStringLiteral("Score ") + QString::number(shown()); }

namespace game_rules {

int cycle_item_count(const LevelRules& rules, const GameWords& words)
{
    return rules.rounds_are_items() ? words.round_count() : words.question_count();
}

int cycle_item_word(const LevelRules& rules, const GameWords& words, int k)
{
    // Where rounds are the items, item k is round k and its first word sits at place
    // first_in_round(k): round 2 starts at place 11.
    return words.item_word(rules.rounds_are_items() ? levels::first_in_round(k) : k);
}

namespace {

QString marked_words_text(int count)
{
    return plain_counts::counted(count, QStringLiteral("marked word"), QStringLiteral("marked words"));
}

}  // namespace

std::optional<SubjectFallback> fallback_for_empty_game(const LevelRules& rules, const GameWords& words,
                                                       int marked_count)
{
    if (cycle_item_count(rules, words) > 0)
        return std::nullopt;
    // A negative count is taken as zero, so it gets the note about having no marked words.
    const int marked = std::max(marked_count, 0);
    QString why;
    // A subject other than the marked words that yields no items is reported as a word list that
    // does not exist.
    if (!subjects::is_marked_words(words.subject()))
        why = QStringLiteral("There is no word list %1.").arg(words.subject());
    else if (marked == 0)
        why = QStringLiteral("You have no marked words at the moment, so there are none to play.");
    else
        why = QStringLiteral("%1 needs at least %2, and you have %3.")
                  .arg(rules.name, marked_words_text(rules.minimum_marked()), marked_words_text(marked));
    SubjectFallback fallback;
    fallback.title = QStringLiteral("Not Enough Marked Words");
    // fallback.subject keeps its default, the first word list, and the note names that number.
    fallback.text = why
                    + QStringLiteral("\n\nThis game starts on Word List #%1 instead. You can pick another subject "
                                     "from the Subject menu at any time.")
                          .arg(fallback.subject);
    return fallback;
}

int words_missing_from(const WordBank& bank, const GameWords& words)
{
    const std::vector<int> asked = words.words_in_game();
    // A word counts as missing when its bank entry is empty.
    return static_cast<int>(
        std::count_if(asked.begin(), asked.end(), [&bank](int word) { return bank.entry(word).empty(); }));
}

QString missing_words_note(int missing, int word_count)
{
    if (missing < 1)
        return {};
    QString note = plain_counts::part_of_whole(missing, word_count, QStringLiteral("word"), QStringLiteral("words"));
    // Capitalises the first character so the note opens as a sentence.
    note[0] = note[0].toUpper();
    return note + QStringLiteral(" of this game ") + plain_counts::is_or_are(missing)
           + QStringLiteral(" missing from the word bank or damaged there, so it cannot be played.");
}

}  // namespace game_rules

GameCycle::GameCycle(const LevelRules& rules, int subject, int question_count)
    : rules_(rules), subject_(subject), question_count_(question_count)
{
    // A game of no items never starts: it is over before its first question.
    if (question_count_ < 1)
        phase_ = Phase::left;
}

int GameCycle::round_number() const
{
    // With rounds of questions, the round is the one holding the current question: question 15
    // falls in round 2. With pairs, the item number is the round.
    switch (rules_.rounds) {
    case Rounds::none:
        break;
    case Rounds::questions:
        return levels::round_of(question_number_);
    case Rounds::pairs:
        return question_number_;
    }
    return 1;
}

bool GameCycle::answer()
{
    if (!waits_for_answer())
        return false;
    // On a pairs level, answering the last item skips the answered phase and goes straight to
    // game_over.
    const bool last = question_number_ >= question_count_;
    // Where the items are rounds, the end of the last one is "Game Over" at
    // once, with no Continue between.
    phase_ = last && rules_.rounds_are_items() ? Phase::game_over : Phase::answered;
    return true;
}

GameCycle::Step GameCycle::on_continue()
{
    switch (phase_) {
    case Phase::question:
        // A level that answers does nothing on Continue until answer() has moved the item to
        // answered.
        if (rules_.answers)
            return Step::nothing;
        [[fallthrough]];  // an item that is only shown counts as answered
    case Phase::answered:
        // After item N, Continue shows Game Over. Otherwise the number advances before the Step is
        // chosen, so the screen reads the new item's number.
        if (question_number_ >= question_count_) {
            phase_ = Phase::game_over;
            return Step::show_game_over;
        }
        ++question_number_;
        phase_ = Phase::question;
        // Example: on Level Five, moving from question 10 to 11 gives next_round, while moving to
        // 12 gives next_item.
        return rules_.item_begins_round(question_number_) ? Step::next_round : Step::next_item;
    case Phase::game_over:
        // Only a waiting marking panel keeps the screen. Otherwise the Continue after Game Over
        // leaves at once.
        phase_ = marking_panel_waits() ? Phase::marking : Phase::left;
        return Step::end_game;
    case Phase::marking:
        // The phase stays marking until marks_saved() is called, so each further Continue asks
        // again to save.
        return Step::save_marks;
    case Phase::left:
        break;
    }
    return Step::nothing;
}

void GameCycle::marks_saved()
{
    // Called in any other phase, it changes nothing.
    if (phase_ == Phase::marking)
        phase_ = Phase::left;
}

bool GameCycle::records_on(Step step) const
{
    // For a recording level, only one of show_game_over and end_game appends the record, chosen by
    // records_at_game_over.
    if (!rules_.records_score)
        return false;
    if (rules_.records_at_game_over)
        return step == Step::show_game_over;
    return step == Step::end_game;
}
