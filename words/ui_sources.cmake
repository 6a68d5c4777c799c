# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
  words/marking_panel.h
  words/marking_panel.cpp
  words/unmark_commands.h
  words/unmark_commands.cpp
)
