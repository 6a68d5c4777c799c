// Times reading the shipped word bank with each screen's reader variant beside
// the time it takes only to read the same file into memory. Every level screen
// reads the whole bank at each load. Prints the figures; never fails.
#include "bench/bench_timing.h"
#include "core/game/level_rules.h"
#include "core/words/word_bank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int rounds = 50;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The shipped bank beside the sources, unless a folder is named.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data"));
    if (!QFileInfo::exists(QDir(folder).filePath(QString::fromLatin1(word_bank_file_name)))) {
        std::fprintf(stderr, "no %s in %s\n", word_bank_file_name, qPrintable(folder));
        return 1;
    }

    qsizetype size = 0;
    const double baseline = best_ms(rounds, [&] {
        QFile file(QDir(folder).filePath(QString::fromLatin1(word_bank_file_name)));
        if (file.open(QIODevice::ReadOnly))
            size = file.readAll().size();
    });
    std::printf("word bank: %lld bytes\n", static_cast<long long>(size));
    std::printf("%-28s %8.3f ms\n", "only reading the file", baseline);

    const char* names[] = {"Study Words variant", "Level One variant",  "Level Two variant",
                           "Level Three variant", "Level Four variant", "Level Five variant"};
    for (int level = 0; level <= 5; ++level) {
        int records = 0;
        const WordBankVariant variant = levels::rules(level).word_bank;
        const double ms = best_ms(rounds, [&] { records = read_word_bank(folder, variant).record_count; });
        std::printf("%-28s %8.3f ms  (%d records, %.1fx the file read)\n", names[level], ms, records, ms / baseline);
    }
    return 0;
}
