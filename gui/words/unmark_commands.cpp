#include "gui/words/unmark_commands.h"

#include "core/players/player_files.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"

namespace {

void tell_not_saved(Program& program, QWidget* screen, const QString& what, const QString& reason,
                    const QString& outcome)
{
    if (!program.prompt)
        return;
    QString text = what + QStringLiteral(", because your marks file could not be saved.");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    text += QStringLiteral("\n\n") + outcome;
    program.prompt->tell(screen, QMessageBox::Warning, QStringLiteral("Marked Words"), text);
}

}  // namespace

bool unmark_word(Program& program, QWidget* screen, int word)
{
    SharedState& state = program.state;
    if (word < 1 || word > SharedState::word_count)
        return false;
    const int16_t before = state.word_marks[static_cast<size_t>(word)];
    state.word_marks[static_cast<size_t>(word)] = 0;
    PlayerFiles files(state, program.working_dir);
    const MarksWriteResult written = files.write_marks_file();
    if (written.ok)
        return true;
    state.word_marks[static_cast<size_t>(word)] = before;
    tell_not_saved(program, screen, QStringLiteral("This word could not be taken off your marked words"),
                   written.message, QStringLiteral("It stays marked."));
    return false;
}

bool clear_marks(Program& program, QWidget* screen)
{
    SharedState& state = program.state;
    const auto marks_before = state.word_marks;
    const int16_t count_before = state.marked_count;
    state.marked_count = 0;
    for (size_t k = 1; k <= SharedState::word_count; ++k)
        state.word_marks[k] = 0;
    PlayerFiles files(state, program.working_dir);
    const MarksWriteResult written = files.write_marks_file();
    if (written.ok)
        return true;
    state.word_marks = marks_before;
    state.marked_count = count_before;
    tell_not_saved(program, screen, QStringLiteral("Your marked words could not be cleared"), written.message,
                   QStringLiteral("They stay as they were."));
    return false;
}
