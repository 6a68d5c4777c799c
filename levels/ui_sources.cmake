# Screens and widgets of this folder.
target_sources(quizzora_ui PRIVATE
)
