// How long the scores screen takes to build its recap from a large score log,
// printed beside the time to only read the same file into memory. Figures are
// printed, never judged: this program always succeeds.
//
//   score_recap_bench [records]      (default 1,000,000)

#include "core/players/player_files.h"
#include "core/players/shared_state.h"
#include "core/frame/score_recap.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int runs = 5;
const QString player = QStringLiteral("Ann Lee");
constexpr int player_subject = 7;

// A log of many players; one in ten records is Ann's on word list 7, so each
// of her rows collects far more than a thousand scores.
bool write_log(const QString& path, long records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> level(1, 5), subject(-1, 42), score(-40, 120), other(1, 200);
    QByteArray chunk;
    for (long k = 0; k < records; ++k) {
        ScoreRecord record;
        const bool hers = k % 10 == 0;
        record.name = hers ? player : QStringLiteral("Player %1").arg(other(random));
        record.date = QStringLiteral("12-16-2026");
        record.level = level(random);
        record.subject = hers ? player_subject : subject(random);
        record.score = score(random);
        chunk += format_score_record(record);
        if (chunk.size() > (1 << 20)) {
            file.write(chunk);
            chunk.clear();
        }
    }
    file.write(chunk);
    return file.error() == QFileDevice::NoError;
}

// The best and the median of a few runs, in milliseconds.
void time_runs(const char* what, const std::function<void()>& work)
{
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s best %9.1f ms   median %9.1f ms\n", what, ms.front(), ms[ms.size() / 2]);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const long records = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000000L;

    QTemporaryDir folder;
    const QString path = folder.filePath(QString::fromLatin1(score_log_file_name));
    if (!folder.isValid() || !write_log(path, records)) {
        std::printf("could not write a score log of %ld records; nothing measured\n", records);
        return 0;
    }
    std::printf("score log of %ld records, %.1f MB\n", records, QFile(path).size() / 1e6);

    // Baseline: the file into memory, nothing more.
    time_runs("read the file into memory (baseline)", [&] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            (void)file.readAll();
    });

    SharedState state;
    state.player_name = player;
    PlayerFiles files(state, folder.path());

    time_runs("read_score_log, records handed to no one", [&] { files.read_score_log([](const ScoreRecord&) {}); });

    QString shown;
    time_runs("read_score_log + recap (what the scores screen does)", [&] {
        ScoreRecap recap(state.player_name, player_subject);
        files.read_score_log([&recap](const ScoreRecord& record) {
            recap.add(record.name, record.level, record.subject, record.score);
        });
        shown = recap.recap_line() + QStringLiteral(" |") + recap.row(1);
    });
    std::printf("last recap: %s\n", qPrintable(shown));
    return 0;
}
