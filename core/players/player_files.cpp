#include "core/players/player_files.h"

#include "core/players/level_numbers.h"
#include "core/players/player_name_rules.h"
#include "core/players/shared_state.h"
#include "core/support/save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// The longest score record line we accept: a name fills at most 251 bytes, the
// rest of a record a few dozen. Anything longer is damage, not a record.
constexpr qsizetype max_record_line = 1024;
// A marks file holds 840 short lines; more than this is not read.
constexpr qint64 max_marks_file_bytes = 64 * 1024;

constexpr int first_subject = SharedState::marked_subject;
constexpr int last_subject = SharedState::word_list_count;

// ---- score log records as bytes ----------------------------------------------

struct RawRecord {
    QByteArrayView name;
    QByteArrayView date;
    int level = 0;
    int subject = 0;
    int score = 0;
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Reads the comma-separated fields of one line, left to right.
class FieldReader {
public:
    explicit FieldReader(QByteArrayView line) : pos_(line.begin()), end_(line.end()) {}

    // A quoted text runs to the next double quote; an unquoted one to the next comma.
    bool text(QByteArrayView& value)
    {
        skip_blanks();
        if (pos_ < end_ && *pos_ == '"') {
            const char* start = pos_ + 1;
            const char* quote = start;  // names are short: a plain scan beats a call
            while (quote < end_ && *quote != '"')
                ++quote;
            if (quote == end_)
                return false;
            value = QByteArrayView(start, quote - start);
            pos_ = quote + 1;
        } else {
            const char* start = pos_;
            while (pos_ < end_ && *pos_ != ',')
                ++pos_;
            const char* stop = pos_;
            while (stop > start && is_blank(stop[-1]))
                --stop;
            value = QByteArrayView(start, stop - start);
        }
        return end_of_field();
    }

    // A signed decimal integer, within 16 bits like the numbers of the shared state.
    bool number(int& value)
    {
        skip_blanks();
        bool negative = false;
        if (pos_ < end_ && (*pos_ == '-' || *pos_ == '+'))
            negative = *pos_++ == '-';
        const char* digits = pos_;
        long magnitude = 0;
        while (pos_ < end_ && *pos_ >= '0' && *pos_ <= '9' && pos_ - digits < 6)
            magnitude = magnitude * 10 + (*pos_++ - '0');
        if (pos_ == digits)
            return false;
        const long signed_value = negative ? -magnitude : magnitude;
        if (signed_value < std::numeric_limits<int16_t>::min()
            || signed_value > std::numeric_limits<int16_t>::max())
            return false;
        value = static_cast<int>(signed_value);
        return end_of_field();
    }

    bool at_end() const { return pos_ == end_ && !after_comma_; }

private:
    void skip_blanks()
    {
        while (pos_ < end_ && is_blank(*pos_))
            ++pos_;
    }
    // After a field: blanks, then a comma (consumed) or the end of the line.
    bool end_of_field()
    {
        skip_blanks();
        after_comma_ = pos_ < end_ && *pos_ == ',';
        if (after_comma_)
            ++pos_;
        return pos_ == end_ || after_comma_;
    }

    const char* pos_;
    const char* end_;
    bool after_comma_ = false;
};

// Names are mostly plain ASCII, which needs no closer look.
bool is_utf8(QByteArrayView text)
{
    const char* pos = text.begin();
    uint64_t high_bits = 0;
    for (; text.end() - pos >= 8; pos += 8) {
        uint64_t word;
        std::memcpy(&word, pos, 8);
        high_bits |= word;
    }
    for (; pos < text.end(); ++pos)
        high_bits |= static_cast<unsigned char>(*pos);
    return (high_bits & 0x8080808080808080ull) == 0 || text.isValidUtf8();
}

bool parse_record(QByteArrayView line, RawRecord& record)
{
    FieldReader fields(line);
    return fields.text(record.name) && fields.text(record.date) && fields.number(record.level)
        && fields.number(record.subject) && fields.number(record.score) && fields.at_end()
        && !record.name.isEmpty() && levels::keeps_scores(record.level)
        && record.subject >= first_subject && record.subject <= last_subject
        && is_utf8(record.name) && is_utf8(record.date);
}

// Calls good(record) for each good record in file order and gives the number of
// damaged lines passed over. Each line stands alone, so damage never reaches
// past its own line end; empty lines are no records and no damage.
template <typename Good>
int for_each_record(QByteArrayView bytes, Good&& good)
{
    int damaged = 0;
    const char* pos = bytes.begin();
    const char* const end = bytes.end();
    RawRecord record;
    while (pos < end) {
        const char* newline = static_cast<const char*>(std::memchr(pos, '\n', end - pos));
        const char* line_end = newline ? newline : end;
        QByteArrayView line(pos, line_end - pos);
        pos = newline ? newline + 1 : end;
        while (!line.isEmpty() && (line.back() == '\r' || is_blank(line.back())))
            line.chop(1);
        if (line.isEmpty())
            continue;
        if (line.size() <= max_record_line && parse_record(line, record))
            good(record);
        else
            ++damaged;
    }
    return damaged;
}

// What start-up made of each distinct name of the score log.
enum class Seen { listed, unusable, unlisted };

// The distinct texts of the score log (names, dates), as views into its bytes,
// each with a value of its own. An open-addressing table: the log only grows
// and is read whole at start-up, at sign-in and by the scores screen, so each
// record's lookup must be cheap.
template <typename Value>
class BytesTable {
public:
    BytesTable() : slots_(1024) {}

    // The entry of `name`, and whether it was added just now.
    std::pair<Value*, bool> find_or_add(QByteArrayView name)
    {
        // Players often play several games in a row.
        if (last_ && same_bytes(last_->name, name))
            return {&last_->value, false};
        const uint64_t hash = hash_of(name);
        size_t i = hash & (slots_.size() - 1);
        while (slots_[i].used && (slots_[i].hash != hash || !same_bytes(slots_[i].name, name)))
            i = (i + 1) & (slots_.size() - 1);
        bool added = false;
        if (!slots_[i].used) {
            slots_[i] = {name, hash, Value(), true};
            added = true;
            if (++used_ * 2 > slots_.size())
                return grow_and_find(name);
        }
        last_ = &slots_[i];
        return {&slots_[i].value, added};
    }

private:
    struct Slot {
        QByteArrayView name;
        uint64_t hash = 0;
        Value value{};
        bool used = false;
    };

    static bool same_bytes(QByteArrayView a, QByteArrayView b)
    {
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
    }

    // Mixes eight bytes at a time: names are short, but there is one per record.
    static uint64_t hash_of(QByteArrayView bytes)
    {
        constexpr uint64_t multiplier = 0xff51afd7ed558ccdull;
        uint64_t hash = 0x9e3779b97f4a7c15ull ^ uint64_t(bytes.size());
        const char* pos = bytes.begin();
        for (; bytes.end() - pos >= 8; pos += 8) {
            uint64_t word;
            std::memcpy(&word, pos, 8);
            hash = (hash ^ word) * multiplier;
            hash ^= hash >> 32;
        }
        uint64_t tail = 0;
        std::memcpy(&tail, pos, size_t(bytes.end() - pos));
        hash = (hash ^ tail) * multiplier;
        return hash ^ (hash >> 29);
    }

    std::pair<Value*, bool> grow_and_find(QByteArrayView name)
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        for (Slot& slot : old) {
            if (!slot.used)
                continue;
            size_t i = slot.hash & (slots_.size() - 1);
            while (slots_[i].used)
                i = (i + 1) & (slots_.size() - 1);
            slots_[i] = std::move(slot);
        }
        last_ = nullptr;
        auto found = find_or_add(name);
        return {found.first, true};
    }

    std::vector<Slot> slots_;
    size_t used_ = 0;
    Slot* last_ = nullptr;
};

QString utf8_text(QByteArrayView bytes) { return QString::fromUtf8(bytes.data(), bytes.size()); }

// ---- messages ----------------------------------------------------------------

QString quoted(const QString& file_name) { return QLatin1Char('"') + file_name + QLatin1Char('"'); }

QString score_log_unreadable()
{
    return QStringLiteral("Quizzora could not read its score file %1.  Scores saved before "
                          "can't be shown right now.")
        .arg(quoted(QString::fromLatin1(score_log_file_name)));
}

QString damaged_records_note(int count)
{
    return QStringLiteral("%1 of the score file %2 %3 damaged and %4 skipped.  "
                          "All other scores are kept.")
        .arg(count == 1 ? QStringLiteral("One line") : QString::number(count) + QStringLiteral(" lines"),
             quoted(QString::fromLatin1(score_log_file_name)),
             count == 1 ? QStringLiteral("was") : QStringLiteral("were"),
             count == 1 ? QStringLiteral("was") : QStringLiteral("were"));
}

void add_sentence(QString& message, const QString& sentence)
{
    if (!message.isEmpty())
        message += QStringLiteral("  ");
    message += sentence;
}

// Failure of a file operation: nothing happened, the player is told why.
template <typename Result = FileResult>
Result failure(const QString& message)
{
    Result result;
    result.ok = false;
    result.message = message;
    return result;
}

// Reads a file whole, or its first max_bytes; a missing file is told apart.
enum class ReadOutcome { read, missing, failed };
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

}  // namespace

// ---- free functions ------------------------------------------------------------

int16_t round_score(double score)
{
    if (!std::isfinite(score))
        return 0;
    const double low = std::floor(score);
    const double fraction = score - low;
    double rounded = low;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(low, 2.0) != 0.0))
        rounded = low + 1.0;
    const double lowest = std::numeric_limits<int16_t>::min();
    const double highest = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(rounded < lowest ? lowest : rounded > highest ? highest : rounded);
}

QByteArray format_score_record(const ScoreRecord& record)
{
    QByteArray line;
    line += '"' + record.name.toUtf8() + "\",\"" + record.date.toUtf8() + "\",";
    line += QByteArray::number(record.level) + ',' + QByteArray::number(record.subject) + ','
        + QByteArray::number(record.score) + "\r\n";
    return line;
}

ScoreLogReadResult parse_score_log(QByteArrayView bytes, const ScoreRecordSink& each)
{
    ScoreLogReadResult result;
    ScoreRecord record;
    // Each distinct name and date is decoded once and then shared.
    BytesTable<QString> names;
    BytesTable<QString> dates;
    const auto decoded = [](BytesTable<QString>& table, QByteArrayView text) -> const QString& {
        auto [value, added] = table.find_or_add(text);
        if (added)
            *value = utf8_text(text);
        return *value;
    };
    result.skipped_records = for_each_record(bytes, [&](const RawRecord& raw) {
        if (!each)
            return;
        record.name = decoded(names, raw.name);
        record.date = decoded(dates, raw.date);
        record.level = raw.level;
        record.subject = raw.subject;
        record.score = raw.score;
        each(record);
    });
    if (result.skipped_records > 0)
        result.message = damaged_records_note(result.skipped_records);
    return result;
}

MarksReadResult parse_marks(QByteArrayView bytes, Marks& marks)
{
    MarksReadResult result;
    if (bytes.startsWith("\xEF\xBB\xBF"))  // a byte order mark left by an editor
        bytes = bytes.sliced(3);
    const char* pos = bytes.begin();
    const char* const end = bytes.end();
    for (int k = 1; k <= SharedState::word_count; ++k) {
        if (pos >= end) {
            marks[k] = 0;
            ++result.missing_values;
            continue;
        }
        const char* newline = static_cast<const char*>(std::memchr(pos, '\n', end - pos));
        const char* line_end = newline ? newline : end;
        FieldReader field(QByteArrayView(pos, line_end - pos).trimmed());
        pos = newline ? newline + 1 : end;
        int value = 0;
        if (field.number(value) && field.at_end()) {
            marks[k] = static_cast<int16_t>(value);
        } else {
            marks[k] = 0;
            ++result.unreadable_values;
        }
    }
    return result;
}

// ---- PlayerFiles ------------------------------------------------------------------

PlayerFiles::PlayerFiles(SharedState& state, QString working_dir, Today today)
    : state_(state), working_dir_(std::move(working_dir)), today_(std::move(today))
{
}

QString marks_file_name(const QString& player_name) { return player_name + QStringLiteral(".txt"); }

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
    for (int k = 1; k <= SharedState::word_count; ++k)
        state_.word_marks[k] = 0;
    return write_marks_file();
}

MarksWriteResult PlayerFiles::write_marks_file()
{
    MarksWriteResult result;
    QByteArray content;
    content.reserve(SharedState::word_count * 3);
    for (int k = 1; k <= SharedState::word_count; ++k) {
        content += QByteArray::number(state_.word_marks[k]) + "\r\n";
        if (state_.word_marks[k] == 1)
            ++result.marked;
    }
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

    Marks marks{};
    MarksReadResult result = parse_marks(bytes, marks);
    std::copy(marks.begin() + 1, marks.end(), state_.word_marks.begin() + 1);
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
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return failure(could_not_save);
    const qint64 old_size = file.size();
    // A last line left without its line end (an earlier program stopped
    // mid-write, or an editor) must not run into the new record.
    if (old_size > 0) {
        char last = '\n';
        if (!file.seek(old_size - 1) || file.read(&last, 1) != 1)
            return failure(could_not_save);
        if (last != '\n')
            line.prepend("\r\n");
    }
    if (file.write(line) != line.size() || !file.flush()) {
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
    if (!file.exists() && file.open(QIODevice::WriteOnly | QIODevice::Append))
        return {};
    return failure(QStringLiteral("Quizzora could not make its score file %1 in its folder, so "
                                  "scores can't be saved.  Please check that the folder can be "
                                  "written to.")
                       .arg(quoted(QString::fromLatin1(score_log_file_name))));
}

namespace {

// The score log's bytes, or the failure to tell the player. A missing log
// simply holds no records.
bool load_score_log(const QString& path, QByteArray& bytes, FileResult& failed)
{
    if (read_file(path, bytes, 0) != ReadOutcome::failed)
        return true;
    failed.ok = false;
    failed.message = score_log_unreadable();
    return false;
}

}  // namespace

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
    ScoreLogReadResult roster = build_roster_from(bytes, state_);  // empty when not loaded
    return loaded ? roster : failed;
}

ScoreLogReadResult build_roster_from(QByteArrayView bytes, SharedState& state)
{
    state.player_count = 0;
    std::fill(state.player_names.begin(), state.player_names.end(), QString());
    ScoreLogReadResult result;

    // Names are compared as the bytes written, which is exact comparison of
    // the names; each distinct name is decoded and checked once.
    BytesTable<Seen> seen;
    int unusable_records = 0;
    result.skipped_records = for_each_record(bytes, [&](const RawRecord& record) {
        auto [seen_as, is_new] = seen.find_or_add(record.name);
        if (is_new) {
            const QString name = utf8_text(record.name);
            if (!file_stem_problem(name).isEmpty()) {
                *seen_as = Seen::unusable;
            } else if (state.player_count < SharedState::roster_capacity) {
                *seen_as = Seen::listed;
                state.player_names[state.player_count++] = name;
            } else {
                *seen_as = Seen::unlisted;
                ++result.unlisted_names;
            }
        }
        if (*seen_as == Seen::unusable)
            ++unusable_records;
    });
    // A name that can't be a file name can't sign in: its records count as damaged.
    result.skipped_records += unusable_records;

    if (result.skipped_records > 0)
        result.message = damaged_records_note(result.skipped_records);
    if (result.unlisted_names > 0)
        add_sentence(result.message,
                     QStringLiteral("The list of players is full: %1 players who first played "
                                    "after the first %2 are not listed.  They can sign in by "
                                    "typing their name.")
                         .arg(result.unlisted_names)
                         .arg(SharedState::roster_capacity));
    return result;
}

LoggedName PlayerFiles::find_logged_name(const QString& name) const
{
    LoggedName logged;
    QByteArray bytes;
    if (!load_score_log(score_log_path(), bytes, logged.read))
        return logged;
    const QByteArray wanted = name.toUtf8();
    // Each distinct name is decoded and compared once; the log may be long.
    std::unordered_set<std::string_view> compared;
    for_each_record(bytes, [&](const RawRecord& record) {
        if (logged.match == LoggedName::Match::exact)
            return;
        if (record.name == wanted) {
            logged.match = LoggedName::Match::exact;
        } else if (logged.match == LoggedName::Match::none
                   && compared.emplace(record.name.data(), size_t(record.name.size())).second
                   && utf8_text(record.name).compare(name, Qt::CaseInsensitive) == 0) {
            logged.match = LoggedName::Match::other_case;
        }
    });
    return logged;
}

ResumePoint PlayerFiles::resume_point(const QString& name) const
{
    ResumePoint point;
    QByteArray bytes;
    ScoreLogReadResult failed;
    if (!load_score_log(score_log_path(), bytes, failed)) {
        point.read = failed;
        return point;
    }
    const QByteArray wanted = name.toUtf8();
    const int skipped = for_each_record(bytes, [&](const RawRecord& record) {
        if (record.name == wanted) {
            point.found = true;
            point.level = record.level;
            point.subject = record.subject;
        }
    });
    if (skipped > 0)
        point.read.message = damaged_records_note(skipped);
    return point;
}
