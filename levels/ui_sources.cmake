# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
  levels/level_screen.h
  levels/level_screen.cpp
  levels/vocab_normal_mc_share.h
  levels/vocab_normal_mc_share.cpp
)
