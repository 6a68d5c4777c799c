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
#include <unordered_map>
#include <utility>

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
// each with a value of its own, so that each is decoded or judged once.
template <typename Value>
class DistinctTexts {
public:
    // The value of `text`, and whether the text was added just now.
    std::pair<Value*, bool> find_or_add(QByteArrayView text)
    {
        const std::string_view key(text.data(), size_t(text.size()));
        // Players often play several games in a row.
        if (last_ && last_->first == key)
            return {&last_->second, false};
        auto [entry, added] = table_.try_emplace(key);
        last_ = &*entry;  // entries stay where they are when the table grows
        return {&entry->second, added};
    }

private:
    using Table = std::unordered_map<std::string_view, Value>;
    Table table_;
    typename Table::value_type* last_ = nullptr;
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
    DistinctTexts<QString> names;
    DistinctTexts<QString> dates;
    const auto decoded = [](DistinctTexts<QString>& table, QByteArrayView text) -> const QString& {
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
    DistinctTexts<Seen> seen;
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
    DistinctTexts<bool> same_but_for_case;
    for_each_record(bytes, [&](const RawRecord& record) {
        if (logged.match == LoggedName::Match::exact)
            return;
        if (record.name == wanted) {
            logged.match = LoggedName::Match::exact;
        } else if (logged.match == LoggedName::Match::none) {
            auto [matches, is_new] = same_but_for_case.find_or_add(record.name);
            if (is_new)
                *matches = utf8_text(record.name).compare(name, Qt::CaseInsensitive) == 0;
            if (*matches)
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
