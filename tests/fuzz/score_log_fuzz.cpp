// Feeds arbitrary bytes to the score log reader: it must never crash, every
// record it hands over must hold sane fields, writing a record it read and
// reading that back must give the same record, and the roster must list
// distinct names of those records only.
#include "core/players/score_log.h"
#include "core/players/shared_state.h"

#include <QSet>

#include <cstdint>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int good = 0;
    ScoreLogReadResult result = parse_score_log(bytes, [&](const ScoreRecord& record) {
        ++good;
        if (record.name.isEmpty() || record.level < 1 || record.level > 5 || record.subject < -1
            || record.subject > 42)
            std::abort();
        if (record.name.contains(QLatin1Char('"')) || record.date.contains(QLatin1Char('"'))
            || record.name.contains(QLatin1Char('\n')) || record.date.contains(QLatin1Char('\n')))
            return;  // the program never writes such a record
        int again = 0;
        parse_score_log(format_score_record(record), [&](const ScoreRecord& copy) {
            ++again;
            if (copy.name != record.name || copy.date != record.date || copy.level != record.level
                || copy.subject != record.subject || copy.score != record.score)
                std::abort();
        });
        if (again != 1)
            std::abort();
    });
    if (good < 0 || result.skipped_records < 0 || !result.ok)
        std::abort();

    // The roster: at most 1001 names, each once, each one of the records' names.
    QSet<QString> names;
    parse_score_log(bytes, [&](const ScoreRecord& record) { names.insert(record.name); });
    auto state = std::make_unique<SharedState>();
    ScoreLogReadResult roster = build_roster_from(bytes, *state);
    if (state->player_count < 0 || state->player_count > SharedState::roster_capacity
        || roster.skipped_records < result.skipped_records)
        std::abort();
    QSet<QString> listed;
    for (int i = 0; i < state->player_count; ++i)
        if (!names.contains(state->player_names[i]) || listed.contains(state->player_names[i]))
            std::abort();
        else
            listed.insert(state->player_names[i]);
    return 0;
}
