/*
 * Keeps SharedState in step with two files in the working folder: the player's marks file, read
 * into word_marks (read_marks also rebuilds marked_words) and written back whole, and the score
 * log, which gets one record appended per finished game. The log readers all load through
 * load_score_log, where a missing log counts as empty, then hand the bytes to the parsers declared
 * in score_log.h. The marks_notice_given flag ties reads to writes: a damage note is returned once
 * and allowed again only after a successful whole write.
 */
#include "core/players/player_files.h"

#include "core/players/player_name_rules.h"
#include "core/players/shared_state.h"
#include "core/support/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString score_log_unreadable()
{
    return QStringLiteral("Quizzora could not read its score file %1.  Scores saved before "
                          "can't be shown right now.")
        .arg(quoted(QString::fromLatin1(score_log_file_name)));
}

// Reads a file whole, or its first max_bytes; a missing file is told apart.
enum class ReadOutcome { read, missing, failed };
// Existence is checked first so a missing file is told apart from one that cannot be opened;
// max_bytes of 0 reads the whole file, and an error during the read gives failed whatever bytes
// arrived.
ReadOutcome read_file(const QString& path, QByteArray& bytes, qint64 max_bytes)
{
    QFile file(path);
    if (!file.exists())
        return ReadOutcome::missing;
    if (!file.open(QIODevice::ReadOnly))
        return ReadOutcome::failed;
    bytes = max_bytes > 0 ? file.read(max_bytes) : file.readAll();
    return file.error() == QFileDevice::NoError ? ReadOutcome::read : ReadOutcome::failed;
}

// The score log's bytes, or the failure to tell the player. A missing log
// simply holds no records.
bool load_score_log(const QString& path, QByteArray& bytes, FileResult& failed)
{
    // Missing counts as success: bytes stay empty, since every caller passes a fresh array, and
    // the parsers then see a log with no records.
    if (read_file(path, bytes, 0) != ReadOutcome::failed)
        return true;
    failed.ok = false;
    failed.message = score_log_unreadable();
    return false;
}

}  // namespace

PlayerFiles::PlayerFiles(SharedState& state, QString working_dir, Today today)
    : state_(state), working_dir_(std::move(working_dir)), today_(std::move(today))
{
}

QString PlayerFiles::marks_file_path() const
{
    return QDir(working_dir_).filePath(marks_file_name(state_.player_name));
}

QString PlayerFiles::score_log_path() const
{
    return QDir(working_dir_).filePath(QString::fromLatin1(score_log_file_name));
}

FileResult PlayerFiles::create_marks_file()
{
    // Zeroed in memory first, so the state holds all-unmarked words even if the write below fails.
    for (int k = 1; k <= SharedState::word_count; ++k)
        state_.word_marks[k] = 0;
    return write_marks_file();
}

MarksWriteResult PlayerFiles::write_marks_file()
{
    MarksWriteResult result;
    const QByteArray content = format_marks(state_.word_marks);
    // Only values equal to 1 are counted; any other value is written unchanged but not counted.
    // The count is set even when the save is refused.
    result.marked = int(std::count(state_.word_marks.begin() + 1, state_.word_marks.end(), 1));
    const QString file_name = quoted(marks_file_name(state_.player_name));
    if (!file_stem_problem(state_.player_name).isEmpty()) {
        result.ok = false;
        result.message = QStringLiteral("Your marked words could not be saved, because your name "
                                        "can't be used as a file name.");
        return result;
    }
    // A failed save leaves the previous marks as they were.
    if (!save_whole_file(marks_file_path(), content)) {
        result.ok = false;
        result.message = QStringLiteral("Your marked words could not be saved in the file %1.  "
                                        "Please check that Quizzora's folder can be written to.")
                             .arg(file_name);
    } else {
        // Only a successful whole write clears the flag, so damage found in a later read is told
        // to the player again.
        state_.marks_notice_given = false;
    }
    return result;
}

MarksReadResult PlayerFiles::reread_word_marks()
{
    const QString file_name = quoted(marks_file_name(state_.player_name));
    if (!file_stem_problem(state_.player_name).isEmpty())
        return failure<MarksReadResult>(
            QStringLiteral("Your marked words could not be read, because your name can't be "
                           "used as a file name."));
    QByteArray bytes;
    const ReadOutcome outcome = read_file(marks_file_path(), bytes, max_marks_file_bytes);
    if (outcome == ReadOutcome::failed)
        return failure<MarksReadResult>(
            QStringLiteral("Quizzora could not read your marked words from the file %1.  "
                           "Please check that the file can be read.")
                .arg(file_name));

    // Parsed into a local array and copied over indexes 1 to 840 only, leaving word_marks[0]
    // alone. A missing file gives empty bytes, so all 840 values count as missing and become 0.
    Marks marks{};
    MarksReadResult result = parse_marks(bytes, marks);
    std::copy(marks.begin() + 1, marks.end(), state_.word_marks.begin() + 1);
    // A missing file also reports 840 missing values; testing it first gives the more specific
    // note.
    if (outcome == ReadOutcome::missing) {
        result.file_missing = true;
        result.message = QStringLiteral("Quizzora could not find your marked words in the file %1, "
                                        "so no words are marked for now.  Quizzora will write the "
                                        "file again for you.")
                             .arg(file_name);
    } else if (result.missing_values > 0 || result.unreadable_values > 0) {
        result.message = QStringLiteral("Some of your marked words could not be read from the file "
                                        "%1, so those words are not marked for now.  Quizzora will "
                                        "write the whole file again for you.")
                             .arg(file_name);
    }
    // The same damage is told once, until the file has been written whole again.
    if (!result.message.isEmpty()) {
        // Example: a short file read twice without a save between: the first read returns the note
        // and sets the flag, the second finds it set and returns no message.
        if (state_.marks_notice_given)
            result.message.clear();
        state_.marks_notice_given = true;
    }
    return result;
}

MarksReadResult PlayerFiles::read_marks()
{
    MarksReadResult result = reread_word_marks();
    if (!result.ok)
        return result;  // the marks in memory stay as they were
    // marked_words is 1-based like word_marks: the k-th marked word number goes at index k, and
    // the slots after the last are zeroed so nothing stays from an earlier read.
    int16_t count = 0;
    for (int k = 1; k <= SharedState::word_count; ++k)
        if (state_.word_marks[k] == 1)
            state_.marked_words[++count] = static_cast<int16_t>(k);
    std::fill(state_.marked_words.begin() + count + 1, state_.marked_words.end(), int16_t(0));
    state_.marked_count = count;
    return result;
}

FileResult PlayerFiles::append_score_record(double score, int level)
{
    state_.last_score = round_score(score);
    state_.current_level = static_cast<int16_t>(level);
    const QString log_name = quoted(QString::fromLatin1(score_log_file_name));
    if (!file_stem_problem(state_.player_name).isEmpty())
        return failure(QStringLiteral("Your score could not be saved, because your name can't be "
                                      "written in the score file %1.")
                           .arg(log_name));
    const QString could_not_save =
        QStringLiteral("Your score could not be saved in the score file %1.  Please check that "
                       "Quizzora's folder can be written to.")
            .arg(log_name);

    ScoreRecord record{state_.player_name, today_().toString(QStringLiteral("MM-dd-yyyy")),
                       state_.current_level, state_.current_subject, state_.last_score};
    QByteArray line = format_score_record(record);

    QFile file(score_log_path());
    // ReadWrite so the last byte can be read back below; Append sends every write to the end even
    // after that seek, and Unbuffered bypasses QFile's own buffer.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return failure(could_not_save);
    const qint64 old_size = file.size();
    // A last line left without its line end (an earlier program stopped
    // mid-write, or an editor) must not run into the new record.
    if (old_size > 0) {
        char last = '\n';
        if (!file.seek(old_size - 1) || file.read(&last, 1) != 1)
            return failure(could_not_save);
        // Example: a log ending in "...,3" gets CR LF in front of the new record; one ending in LF
        // gets nothing added.
        if (last != '\n')
            line.prepend("\r\n");
    }
    if (file.write(line) != line.size() || !file.flush()) {
        // Cutting back to old_size also removes a CR LF prepended above, leaving the file as it
        // was.
        file.resize(old_size);  // take back half a record rather than leave it
        return failure(could_not_save);
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(could_not_save);
    return {};
}

FileResult PlayerFiles::ensure_score_log()
{
    const QString path = score_log_path();
    if (QFileInfo(path).isFile())
        return {};
    QFile file(path);
    // An existing path that is not a regular file (a folder, say) fails exists() here and is
    // reported; otherwise opening with Append creates the file empty.
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {};
    return failure(QStringLiteral("Quizzora could not make its score file %1 in its folder, so "
                                  "scores can't be saved.  Please check that the folder can be "
                                  "written to.")
                       .arg(quoted(QString::fromLatin1(score_log_file_name))));
}

ScoreLogReadResult PlayerFiles::read_score_log(const ScoreRecordSink& each) const
{
    QByteArray bytes;
    ScoreLogReadResult failed;
    if (!load_score_log(score_log_path(), bytes, failed))
        return failed;
    return parse_score_log(bytes, each);
}

ScoreLogReadResult PlayerFiles::build_roster()
{
    ScoreLogReadResult failed;
    QByteArray bytes;
    const bool loaded = load_score_log(score_log_path(), bytes, failed);
    // build_roster_from runs even when loading failed, then on empty bytes; only its result is
    // dropped in favour of the load failure.
    ScoreLogReadResult roster = build_roster_from(bytes, state_);  // empty when not loaded
    return loaded ? roster : failed;
}

LoggedName PlayerFiles::find_logged_name(const QString& name) const
{
    LoggedName failed;
    QByteArray bytes;
    // The load failure is stored in the read member; the other members keep their defaults.
    if (!load_score_log(score_log_path(), bytes, failed.read))
        return failed;
    return logged_name_in(bytes, name);
}

ResumePoint PlayerFiles::resume_point(const QString& name) const
{
    QByteArray bytes;
    ScoreLogReadResult failed;
    if (!load_score_log(score_log_path(), bytes, failed)) {
        ResumePoint point;
        point.read = failed;
        return point;
    }
    return resume_point_in(bytes, name);
}
