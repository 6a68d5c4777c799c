// How long each registered level screen and the scores screen take from
// construction to shown, offscreen, on the shipped word bank and a score log
// of 100,000 records, printed beside the time to show a plain QMainWindow of
// the same size in the same run. The screens come from the program's own
// registry, so every level screen it registers is measured. Prints the
// figures; never fails on time.
//
//   screen_load_bench [word bank folder]      (default: data/ beside the sources)

#include "app/screen_registry.h"
#include "core/game/level_rules.h"
#include "core/players/player_files.h"
#include "core/sound/sound_cues.h"
#include "core/support/random_source.h"
#include "core/support/working_files.h"
#include "gui/common/player_prompt.h"
#include "gui/common/program.h"
#include "gui/frame/screen_switcher.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int rounds = 15;
constexpr long log_records = 100000;
const QString player = QStringLiteral("Ann Lee");
constexpr int player_subject = 7;

class SilentCues : public CuePlayer {
public:
    void play(Cue) override {}
};

// Answers every message box at once, so nothing waits for a player.
class NoPlayerPrompt : public PlayerPrompt {
public:
    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon, const QString&, const QString&,
                                    QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton default_button) override
    {
        return default_button != QMessageBox::NoButton ? default_button : QMessageBox::Ok;
    }
};

// One record in ten is the player's, on his subject; the rest are others'.
bool write_score_log(const QString& path)
{
    QByteArray log;
    for (long k = 0; k < log_records; ++k) {
        ScoreRecord record;
        const bool his = k % 10 == 0;
        record.name = his ? player : QStringLiteral("Player %1").arg(k % 200);
        record.date = QStringLiteral("12-16-2026");
        record.level = static_cast<int>(k % 5) + 1;
        record.subject = his ? player_subject : static_cast<int>(k % 42) + 1;
        record.score = static_cast<int>(k % 101);
        log += format_score_record(record);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(log) == log.size();
}

// Twenty marked words, so every level could also start on the marked words.
bool write_marks(const QString& path)
{
    QByteArray marks;
    for (int word = 1; word <= SharedState::word_count; ++word)
        marks += word % 42 == 0 ? "1\r\n" : "0\r\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(marks) == marks.size();
}

// Builds, loads and shows a screen and lets it draw; deletes it untimed.
double ms_to_shown(const std::function<QWidget*()>& open)
{
    QElapsedTimer clock;
    clock.start();
    QWidget* shown = open();
    QCoreApplication::processEvents();
    const double ms = clock.nsecsElapsed() / 1e6;
    delete shown;
    QCoreApplication::processEvents();
    return ms;
}

// The first round, which also pays the run's one-time costs (the SVG reader,
// the fonts, the background drawn at a size not drawn before), and the best one.
struct Times {
    double first = 0;
    double best = 1e300;
};
Times times_to_shown(const std::function<QWidget*()>& open)
{
    Times times;
    for (int round = 0; round < rounds; ++round) {
        const double ms = ms_to_shown(open);
        if (round == 0)
            times.first = ms;
        times.best = std::min(times.best, ms);
    }
    return times;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString bank_folder = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                         : QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data"));
    const QString bank_name = QString::fromLatin1(word_bank_file_name);

    QTemporaryDir folder;
    const QDir working(folder.path());
    if (!folder.isValid() || !QFile::copy(QDir(bank_folder).filePath(bank_name), working.filePath(bank_name))
        || !write_score_log(working.filePath(QString::fromLatin1(score_log_file_name)))
        || !write_marks(working.filePath(player + QStringLiteral(".txt")))) {
        std::fprintf(stderr, "could not prepare a working folder with %s from %s\n", word_bank_file_name,
                     qPrintable(bank_folder));
        return 1;
    }

    Program program;
    program.working_dir = folder.path();
    ClockRandomSource random;
    SilentCues cues;
    NoPlayerPrompt prompt;
    ScreenSwitcher screens(program);
    program.random = &random;
    program.cues = &cues;
    program.prompt = &prompt;
    program.screens = &screens;
    screens.set_quit([](int) {});
    register_screens(screens);
    SharedState& state = program.state;
    state.player_name = player;
    state.player_first_name = QStringLiteral("Ann");
    PlayerFiles(state, program.working_dir).read_marks();

    std::vector<std::pair<QString, ScreenId>> targets;
    for (int level = 0; level < levels::count; ++level)
        if (screens.has_level_screen(level))
            targets.emplace_back(levels::rules(level).name, level);
    targets.emplace_back(QStringLiteral("Scores"), ScreenId::scores());

    std::printf("offscreen, word bank from %s, score log of %ld records; best of %d rounds\n",
                qPrintable(bank_folder), log_records, rounds);
    std::printf("%-14s %14s %14s %24s\n", "screen", "first round", "best round", "plain QMainWindow, best");
    for (const auto& [name, target] : targets) {
        QSize size;
        const Times screen = times_to_shown([&] {
            // The scores screen shows the scores of the level just played.
            state.current_level = static_cast<int16_t>(target.is_level() ? target.level() : levels::first_level);
            state.current_subject = player_subject;
            QWidget* shown = screens.open(target);
            if (shown)
                size = shown->size();
            return shown;
        });
        const Times plain = times_to_shown([&] {
            auto* window = new QMainWindow;
            window->setFixedSize(size);
            window->show();
            return window;
        });
        std::printf("%-14s %11.2f ms %11.2f ms %21.2f ms\n", qPrintable(name), screen.first, screen.best, plain.best);
    }
    return 0;
}
