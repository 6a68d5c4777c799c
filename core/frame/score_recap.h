#pragma once

#include "core/game/level_rules.h"

#include <QString>

#include <array>
#include <cstdint>

// What the scores screen shows after a game, built from the score log read
// from its first record to its last: the recap line of the last record and,
// for each level 1..5, the player's newest scores on the current subject.
//
// Only the newest scores of each level are kept (a small ring per level), so
// a log of any length costs the same memory and every row still shows the
// newest scores, however many games a player has played.
class ScoreRecap {
public:
    static constexpr int shown_per_row = 14;

    ScoreRecap(QString player_name, int current_subject);

    // One record of the score log, in file order. Records of other players or
    // other subjects only count as the log's last record.
    void add(const QString& name, int level, int subject, int score);

    // The game just played when its record could not be written to the log:
    // it becomes the last record for the recap line but counts in no row.
    void add_unlogged(int level, int score);

    // True once at least one record has been added.
    bool has_last_record() const { return has_last_; }

    // "You just got a score of 90 on level 1 on word list 3", from the last
    // record added, whoever's it is, and the current subject. Empty when no
    // record was added.
    QString recap_line() const;

    // The row of a level 1..5: the newest scores first, each after one blank,
    // at most shown_per_row of them. Empty for a level without scores.
    QString row(int level) const;

    // How many of the player's scores on the subject were seen for a level.
    std::int64_t score_count(int level) const;

private:
    QString player_name_;
    int current_subject_;
    // Newest scores of each level 0..5 as a ring: slot (count - 1) % shown_per_row
    // holds the newest one.
    std::array<std::array<int, shown_per_row>, levels::last_level + 1> newest_{};
    std::array<std::int64_t, levels::last_level + 1> counts_{};
    bool has_last_ = false;
    int last_level_ = 0;
    int last_score_ = 0;
};

// The three buttons of the scores screen, each leading into a new game.
enum class ScoresButton {
    same_level,  // "Play Same Level Again"
    next_level,  // "Advance To Next Level"
    next_list,   // "Advance To Next Word List"
};

// The level and subject of the game a button opens.
struct NextGame {
    int level = 0;
    int subject = 0;
};

// The game a button opens after a game of `current_level` on
// `current_subject`: the same game again, the next level on the same subject,
// or Level One of the next word list. The game may not exist (after Level Five,
// or after the last word list): the hiding rules below keep such a button hidden.
NextGame scores_button_game(ScoresButton button, int current_level, int current_subject);

// Which of the three buttons of the scores screen show; every load starts
// with all three shown.
struct ScoresButtons {
    bool same_level = true;
    bool next_level = true;
    bool next_list = true;
};

// The hiding rules: no next level after Level Five, nor after Level Three or
// Four on the marked words with fewer than ten marked (Levels Four and Five
// need ten); no next word list on the random set, the marked words or the
// last word list.
ScoresButtons scores_buttons(int current_level, int current_subject, int marked_count);
