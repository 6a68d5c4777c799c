#pragma once

#include "core/players/file_result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <functional>

struct SharedState;

// The score log "lexidrome.txt": one record per finished scored game, only
// ever appended to, and the only list of players.

// One line of the score log: "name","mm-dd-yyyy",level,subject,score CR LF.
struct ScoreRecord {
    QString name;
    QString date;     // mm-dd-yyyy as written
    int level = 0;    // Levels One to Five
    int subject = 0;  // -1 marked words, 0 random set, 1..42 word list
    int score = 0;    // may be negative on Level Four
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

// The rounding of a recorded score: to the nearest whole number, ties to even
// (92.5 -> 92, 93.5 -> 94, 99.99 -> 100), kept within 16 bits.
int16_t round_score(double score);

// One record line as written, CR LF included (UTF-8).
QByteArray format_score_record(const ScoreRecord& record);

// Readers over the log's bytes already in memory (also used by the fuzzers).
// Each hands over or weighs the good records in file order; damaged ones are
// counted and skipped, and a note for the player says how many.
ScoreLogReadResult parse_score_log(QByteArrayView bytes, const ScoreRecordSink& each);
// The roster into player_names/player_count: the distinct names, in order of first record.
ScoreLogReadResult build_roster_from(QByteArrayView bytes, SharedState& state);
// Level and subject of the last good record that bears exactly this name.
ResumePoint resume_point_in(QByteArrayView bytes, const QString& name);
// Whether good records bear `name`, exactly or only without regard to case.
LoggedName logged_name_in(QByteArrayView bytes, const QString& name);
