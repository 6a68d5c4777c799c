# Sources of this folder that need no window (linked by the program, tests and fuzzers).
target_sources(quizzora_core PRIVATE
  frame/menu_rules.h
  frame/menu_rules.cpp
  frame/score_recap.h
  frame/score_recap.cpp
)
