#pragma once

#include <QString>

struct SharedState;

// The answer of the new-player name test. When the name is refused, `title` and
// `text` are the message box to show, with one OK button and the exclamation icon.
struct NameCheck {
    enum class Icon { exclamation };

    bool accepted = true;
    QString title;
    QString text;
    Icon icon = Icon::exclamation;
};

// The tests a new player's name passes before sign-in, in this order: not
// empty; not a roster name (player_names 0..player_count-1), ignoring case;
// usable as the stem of the player's marks file "<name>.txt" in the working
// folder and as a quoted field of the score log.
NameCheck check_new_player_name(const QString& name, const SharedState& state);

// The refusal of a name that another player already uses ("Name Error").
NameCheck roster_name_refusal();

// The file-name part of that test alone: the refusal text when `name` cannot be
// the stem of a plain file name "<name>.txt" in the working folder (or would
// name one of the program's own files), an empty string when it can.
QString file_stem_problem(const QString& name);

// The name up to, not including, its first blank (the whole name when it has
// none, empty when it begins with a blank).
QString first_name_of(const QString& name);
