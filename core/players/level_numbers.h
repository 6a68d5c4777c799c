#pragma once

// The numbers of the levels: 0 Study Words, 1 to 5 Levels One to Five. They
// are part of the level table (core/game/level_rules.h), which includes them;
// they sit down here because the shared state and the score log, below the
// table, hold a level by its number.
namespace levels {

constexpr int study_words = 0;
constexpr int level_one = 1;
constexpr int level_two = 2;
constexpr int level_three = 3;
constexpr int level_four = 4;
constexpr int level_five = 5;
constexpr int first_level = level_one;
constexpr int last_level = level_five;

// Levels One to Five: the levels whose games are scored and logged.
constexpr bool keeps_scores(int level) { return level >= first_level && level <= last_level; }

}  // namespace levels
