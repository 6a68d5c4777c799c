# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
  app/player_prompt.h
  app/program.h
  app/screen_look.h
  app/screen_look.cpp
)
