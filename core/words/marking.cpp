/*
 * Applies the player's mark changes to word_marks in the shared state and then rewrites the marks
 * file through PlayerFiles. unmark_word and clear_marks save the marks they change and put them
 * back when the write fails. save_marking_panel re-reads the file before it changes anything.
 */
#include "core/words/marking.h"

#include "core/players/shared_state.h"

FileResult save_marking_panel(SharedState& state, PlayerFiles& files, const MarkingBoxes& boxes)
{
    const MarksReadResult read = files.reread_word_marks();
    if (!read.ok)
        return read;
    for (const MarkingBox& box : boxes) {
        // A box whose word is 0 or past word_count is skipped, so index 0 of word_marks is never
        // set.
        if (box.word >= 1 && box.word <= SharedState::word_count)
            state.word_marks[static_cast<size_t>(box.word)] = box.ticked ? 1 : 0;
    }
    const MarksWriteResult written = files.write_marks_file();
    // marked_count changes only after a successful write, and then to the count the write reports.
    if (written.ok)
        state.marked_count = static_cast<int16_t>(written.marked);
    return written;
}

FileResult unmark_word(SharedState& state, PlayerFiles& files, int word)
{
    if (word < 1 || word > SharedState::word_count)
        return {};
    int16_t& mark = state.word_marks[static_cast<size_t>(word)];
    const int16_t before = mark;
    mark = 0;
    const MarksWriteResult written = files.write_marks_file();
    if (!written.ok)
        mark = before;
    return written;
}

FileResult clear_marks(SharedState& state, PlayerFiles& files)
{
    const auto marks_before = state.word_marks;
    const int16_t count_before = state.marked_count;
    state.marked_count = 0;
    for (size_t k = 1; k <= SharedState::word_count; ++k)
        state.word_marks[k] = 0;
    const MarksWriteResult written = files.write_marks_file();
    if (!written.ok) {
        state.word_marks = marks_before;
        state.marked_count = count_before;
    }
    return written;
}
