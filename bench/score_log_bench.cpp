// Times the score log readers on a log of 1,000,000 records beside the time it
// takes only to read the same file into memory. Prints the figures; never fails.
#include "core/players/player_files.h"
#include "core/players/shared_state.h"
#include "bench_timing.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

// A million records at about 64 bytes each makes a log of roughly 64 MB.
constexpr int record_count = 1'000'000;
constexpr int player_pool = 900;  // distinct names, within the roster's places
constexpr int rounds = 5;

QByteArray make_log()
{
    QByteArray log;
    log.reserve(qsizetype(record_count) * 64);  // room for every line: no regrowth
    for (int i = 0; i < record_count; ++i) {
        ScoreRecord record;
        // 7919 shares no factor with 900, so each run of 900 records uses every name once, in a
        // scattered order. For example, i = 1 gives 7919 % 900 = 719, "Player 719 Lee". The
        // product can reach about 7.9e9, so it is computed in long long to stay within range.
        record.name = QStringLiteral("Player %1 Lee").arg(int((i * 7919LL) % player_pool));
        record.date = QStringLiteral("03-07-2026");
        record.level = i % 5 + 1;
        // i % 44 - 1 spans -1..42, and the score line spans -20..100.
        record.subject = i % 44 - 1;
        record.score = i % 121 - 20;
        log += format_score_record(record);
    }
    return log;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    {
        QFile file(folder.filePath(QString::fromLatin1(score_log_file_name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(make_log()) < 0) {
            std::fprintf(stderr, "could not write the test log\n");
            return 1;
        }
        std::printf("score log: %d records, %lld bytes\n", record_count, file.size());
    }

    auto state = std::make_unique<SharedState>();
    PlayerFiles files(*state, folder.path());

    // volatile keeps the read and its size from being optimised away. Each round opens the file
    // anew.
    const double read_only = best_ms(rounds, [&] {
        QFile file(files.score_log_path());
        file.open(QIODevice::ReadOnly);
        volatile qsizetype size = file.readAll().size();
        (void)size;
    });
    // player_count is read from the shared state after these rounds.
    const double roster = best_ms(rounds, [&] { files.build_roster(); });
    // "Player 17 Lee" is in the pool because 17 < 900.
    const double resume = best_ms(rounds, [&] { files.resume_point(QStringLiteral("Player 17 Lee")); });
    int delivered = 0;
    const double every_record = best_ms(rounds, [&] {
        // Resetting the count each round means the printed count covers one pass. It should equal
        // record_count.
        delivered = 0;
        files.read_score_log([&](const ScoreRecord&) { ++delivered; });
    });

    std::printf("read file into memory (baseline) %8.1f ms\n", read_only);
    // The 5x aim is only printed beside the ratio and is never checked.
    std::printf("build roster                     %8.1f ms  %5.1fx baseline (aim <= 5x), %d names\n",
                roster, roster / read_only, int(state->player_count));
    std::printf("find a resume point              %8.1f ms  %5.1fx baseline\n", resume,
                resume / read_only);
    std::printf("hand over every record           %8.1f ms  %5.1fx baseline, %d records\n",
                every_record, every_record / read_only, delivered);
    return 0;
}
