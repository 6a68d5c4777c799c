# Sources of this folder that need no window (linked by the program, tests and fuzzers).
target_sources(quizzora_core PRIVATE
  levels/game_cycle.h
  levels/game_cycle.cpp
)
