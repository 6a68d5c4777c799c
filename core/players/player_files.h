#pragma once

#include "core/support/working_files.h"

#include <QByteArrayView>
#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

struct SharedState;


// One line of the score log: "name","mm-dd-yyyy",level,subject,score CR LF.
struct ScoreRecord {
    QString name;
    QString date;     // mm-dd-yyyy as written
    int level = 0;    // 1..5
    int subject = 0;  // -1 marked words, 0 random set, 1..42 word list
    int score = 0;    // may be negative on Level Four
};

// What a file operation did. When `ok` is false the operation did not happen
// (nothing was written, or nothing could be read) and `message` tells the player
// why in plain words. A non-empty `message` with `ok` true is a note to show the
// player once (for instance: a short marks file was filled up with zeros).
struct FileResult {
    bool ok = true;
    QString message;
};

// write_marks_file(): also the number of 1s written.
struct MarksWriteResult : FileResult {
    int marked = 0;
};

// read_marks() / parse_marks(): how many of the 840 values were not in the file
// (they count as not marked) and how many lines held no number (read as 0).
struct MarksReadResult : FileResult {
    bool file_missing = false;
    int missing_values = 0;
    int unreadable_values = 0;
};

// read_score_log(), build_roster(): damaged records passed over, and (roster
// only) distinct names that did not fit the 1001 places of the roster.
struct ScoreLogReadResult : FileResult {
    int skipped_records = 0;
    int unlisted_names = 0;
};

// Where a returning player goes on: level and subject of his last good record.
// `found` is false when the log holds no good record of that name; level and
// subject then hold the new player's start (level 1, word list 1).
struct ResumePoint {
    bool found = false;
    int level = 1;
    int subject = 1;
    FileResult read;  // the score log read behind it
};

// What the score log knows of a name typed at sign-in.
struct LoggedName {
    enum class Match { none, exact, other_case };
    Match match = Match::none;
    FileResult read;  // the score log read behind it
};

using ScoreRecordSink = std::function<void(const ScoreRecord&)>;
using Marks = std::array<int16_t, 841>;  // index 0 unused, as in SharedState::word_marks

// The name of a player's marks file in the working folder: "<player_name>.txt".
QString marks_file_name(const QString& player_name);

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

// The rounding of a recorded score: to the nearest whole number, ties to even
// (92.5 -> 92, 93.5 -> 94, 99.99 -> 100), kept within 16 bits.
int16_t round_score(double score);

// One record line as written, CR LF included (UTF-8).
QByteArray format_score_record(const ScoreRecord& record);

// Readers over bytes already in memory (also used by the fuzzers).
ScoreLogReadResult parse_score_log(QByteArrayView bytes, const ScoreRecordSink& each);
MarksReadResult parse_marks(QByteArrayView bytes, Marks& marks);
// The roster of a score log's bytes into player_names/player_count.
ScoreLogReadResult build_roster_from(QByteArrayView bytes, SharedState& state);
