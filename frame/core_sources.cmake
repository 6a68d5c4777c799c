# Sources of this folder that need no window (linked by the program, tests and fuzzers).
target_sources(quizzora_core PRIVATE
  frame/score_recap.h
  frame/score_recap.cpp
)
