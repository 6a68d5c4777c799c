# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
  frame/show_scores_form.h
  frame/show_scores_form.cpp
  frame/screen_frame.h
  frame/screen_frame.cpp
  frame/screen_switcher.h
  frame/screen_switcher.cpp
)
