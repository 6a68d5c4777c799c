#include "core/words/marking.h"

#include "core/players/shared_state.h"

FileResult save_marking_panel(SharedState& state, PlayerFiles& files, const MarkingBoxes& boxes)
{
    const MarksReadResult read = files.reread_word_marks();
    if (!read.ok)
        return read;
    for (const MarkingBox& box : boxes) {
        if (box.word >= 1 && box.word <= SharedState::word_count)
            state.word_marks[static_cast<size_t>(box.word)] = box.ticked ? 1 : 0;
    }
    const MarksWriteResult written = files.write_marks_file();
    if (written.ok)
        state.marked_count = static_cast<int16_t>(written.marked);
    return written;
}
