# Sources of this folder that need no window (linked by the program, tests and fuzzers).
target_sources(quizzora_core PRIVATE
  words/word_bank.h
  words/word_bank.cpp
  words/word_sets.h
  words/word_sets.cpp
  words/marking.h
  words/marking.cpp
)
