#pragma once

#include "core/players/file_result.h"
#include "core/players/marks_file.h"
#include "core/players/score_log.h"
#include "core/support/working_files.h"

#include <QDate>
#include <QString>

#include <functional>

struct SharedState;

// The signed-in player's marks file ("<player_name>.txt") and the score log, both
// in the working folder. Every call opens its file, does its work and closes it.
class PlayerFiles {
public:
    using Today = std::function<QDate()>;

    PlayerFiles(SharedState& state, QString working_dir, Today today = &QDate::currentDate);

    // A new player's marks: 840 zeros into word_marks and into his marks file.
    FileResult create_marks_file();
    // Reads the 840 marks into word_marks and rebuilds marked_words/marked_count.
    // A missing or short file gives the missing words 0 and a note for the player;
    // the file is written whole at the next save.
    MarksReadResult read_marks();
    // The same read without touching marked_words and marked_count.
    MarksReadResult reread_word_marks();
    // Replaces the marks file whole (save_whole_file) with the 840 values of word_marks.
    MarksWriteResult write_marks_file();

    // last_score := score rounded to nearest, ties to even; current_level := level;
    // appends player_name, today, current_level, current_subject, last_score.
    // The state is updated even when the file cannot be written.
    FileResult append_score_record(double score, int level);

    // Start-up: creates the score log empty when it is missing.
    FileResult ensure_score_log();
    // Hands over each good record in file order; damaged ones are counted and skipped.
    ScoreLogReadResult read_score_log(const ScoreRecordSink& each) const;
    // Start-up: player_names/player_count := the distinct names, in order of first record.
    ScoreLogReadResult build_roster();
    // Level and subject of the last good record that bears exactly this name.
    ResumePoint resume_point(const QString& name) const;
    // Whether the score log holds good records of `name`, exactly or only
    // without regard to case: the roster lists no more than 1001 players, and a
    // player it left out must not lose his marks by signing in as a new one.
    LoggedName find_logged_name(const QString& name) const;

    QString marks_file_path() const;
    QString score_log_path() const;

private:
    SharedState& state_;
    QString working_dir_;
    Today today_;
};
