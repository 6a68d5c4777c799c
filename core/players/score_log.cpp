#include "core/players/score_log.h"

#include "core/players/level_numbers.h"
#include "core/players/player_name_rules.h"
#include "core/players/record_fields.h"
#include "core/players/shared_state.h"
#include "core/support/working_files.h"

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

constexpr int first_subject = SharedState::marked_subject;
constexpr int last_subject = SharedState::word_list_count;

struct RawRecord {
    QByteArrayView name;
    QByteArrayView date;
    int level = 0;
    int subject = 0;
    int score = 0;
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
        while (!line.isEmpty() && (line.back() == '\r' || FieldReader::is_blank(line.back())))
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

}  // namespace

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

LoggedName logged_name_in(QByteArrayView bytes, const QString& name)
{
    LoggedName logged;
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

ResumePoint resume_point_in(QByteArrayView bytes, const QString& name)
{
    ResumePoint point;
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
