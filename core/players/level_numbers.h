#pragma once

// The numbers of the levels: 0 Study Words, 1 to 5 Levels One to Five. They
// are part of the level table (core/game/level_rules.h), which includes them;
// they sit down here because the shared state and the score log, below the
// table, hold a level by its number.
namespace levels {

constexpr int study_words = 0;
constexpr int first_level = 1;
constexpr int last_level = 5;

// Levels One to Five: the levels whose games are scored and logged.
constexpr bool keeps_scores(int level) { return level >= first_level && level <= last_level; }

}  // namespace levels
