# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
  app/definitions_form.h
  app/definitions_form.cpp
  app/welcome_form.h
  app/welcome_form.cpp
  app/player_prompt.h
  app/program.h
  app/screen_look.h
  app/screen_look.cpp
  app/about_form.h
  app/about_form.cpp
  app/good_bye_form.h
  app/good_bye_form.cpp
  app/name_form.h
  app/name_form.cpp
  app/screen_registry.h
  app/screen_registry.cpp
  app/startup_form.h
  app/startup_form.cpp
  app/wave_cue_player.h
  app/wave_cue_player.cpp
)
