/*
 * Runs the two unmark commands against the player's files and reports a failed save in a warning.
 * Each command builds PlayerFiles from the shared state and working directory, hands them to the
 * core rule, then passes the resulting FileResult to told_if_not_saved, whose answer the command
 * returns.
 */
#include "gui/words/unmark_commands.h"

#include "core/players/player_files.h"
#include "core/words/marking.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"

namespace {

// Tells the player when the command could not save, and gives whether it happened.
bool told_if_not_saved(Program& program, QWidget* screen, const FileResult& result, const QString& what,
                       const QString& outcome)
{
    if (result.ok)
        return true;
    // Without a prompt the failure goes untold but is still returned as false.
    if (!program.prompt)
        return false;
    // The warning reads: what could not happen and why, core's own message when it has one, then
    // how things are left.
    QString text = what + QStringLiteral(", because your marks file could not be saved.");
    if (!result.message.isEmpty())
        text += QStringLiteral("\n\n") + result.message;
    text += QStringLiteral("\n\n") + outcome;
    program.prompt->tell(screen, QMessageBox::Warning, QStringLiteral("Marked Words"), text);
    return false;
}

}  // namespace

bool unmark_word_command(Program& program, QWidget* screen, int word)
{
    PlayerFiles files(program.state, program.working_dir);
    return told_if_not_saved(program, screen, unmark_word(program.state, files, word),
                             QStringLiteral("This word could not be taken off your marked words"),
                             QStringLiteral("It stays marked."));
}

bool clear_marks_command(Program& program, QWidget* screen)
{
    PlayerFiles files(program.state, program.working_dir);
    return told_if_not_saved(program, screen, clear_marks(program.state, files),
                             QStringLiteral("Your marked words could not be cleared"),
                             QStringLiteral("They stay as they were."));
}
