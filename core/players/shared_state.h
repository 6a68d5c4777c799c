#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The one record that every screen shares for the whole run. It is created
// zeroed, never saved, and owned by the Program (gui/common/program.h); screens read
// and write its fields directly.
struct SharedState {
    static constexpr int word_count = 840;     // words that are taught
    static constexpr int roster_capacity = 1001;

    int16_t current_subject = 0;  // -1 marked words, 0 random set of 20, 1..42 word list n
    bool switching_screens = false;
    int16_t current_level = 0;    // 0 Study Words, 1..5 Levels One to Five
    bool sound_on = false;
    QString player_first_name;
    QString player_name;
    std::array<QString, roster_capacity> player_names{};
    int16_t player_count = 0;
    int16_t last_score = 0;
    // Set when the score record of the game just played could not be written
    // to the score log, so that the scores screen recaps that game itself.
    bool last_score_not_logged = false;
    // Set once the player has been told that his marks file is missing or
    // damaged; cleared when the file is written whole again, so that a file
    // that cannot be repaired is not told again at every screen.
    bool marks_notice_given = false;
    int16_t help_topic = 0;       // 0..5
    std::array<int16_t, word_count + 1> word_marks{};    // index 0 unused; 1 marked
    std::array<int16_t, word_count + 1> marked_words{};  // 1..marked_count, ascending
    int16_t marked_count = 0;
    int16_t last_praise_sound = 0;  // 0 none yet, 1..5

    // The subject codes of current_subject.
    static constexpr int16_t marked_subject = -1;
    static constexpr int16_t random_subject = 0;
    static constexpr int16_t word_list_count = 42;
};
