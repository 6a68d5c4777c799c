# Sources of this folder that need no window (linked by the program, tests and fuzzers).
target_sources(quizzora_core PRIVATE
  app/help_topics.h
  app/help_topics.cpp
  app/shared_state.h
  app/player_files.h
  app/player_files.cpp
  app/player_name_rules.h
  app/player_name_rules.cpp
  app/sound_cues.h
  app/sound_cues.cpp
  app/small_fonts_check.h
  app/small_fonts_check.cpp
)
