#pragma once

#include "gui/common/player_prompt.h"
#include "gui/common/print_queue.h"
#include "gui/common/program.h"
#include "core/support/random_source.h"
#include "core/sound/sound_cues.h"

#include <QFile>
#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <vector>

// Records every cue instead of playing it.
class RecordingCuePlayer : public CuePlayer {
public:
    void play(Cue cue) override { played.push_back(cue); }
    std::vector<Cue> played;
};

// Answers message boxes from a script (Ok/the default when the script is empty)
// and records what was asked.
class ScriptedPrompt : public PlayerPrompt {
public:
    struct Asked {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton default_button;
    };

    QMessageBox::StandardButton ask(QWidget*, QMessageBox::Icon icon, const QString& title,
                                    const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton default_button) override
    {
        asked.push_back({icon, title, text, buttons, default_button});
        if (answers.empty())
            return default_button != QMessageBox::NoButton ? default_button : QMessageBox::Ok;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Asked> asked;
};

// A print system that gives `destination` as the default printer (no printer
// unless a test sets one up), answers every job with `answer` and keeps each
// job it is sent. Its calls come from a print thread; a test reads what it
// kept once the printer is done.
class FakePrintQueue : public PrintQueue {
public:
    struct Sent {
        QString printer;
        QString job_name;
        QByteArray pdf;
    };

    void set_printer(const QString& name) { destination = {Destination::Found::printer, name, QPageLayout()}; }

    Destination default_printer() override { return destination; }
    Outcome send_pdf(const QString& to, const QByteArray& pdf, const QString& job_name) override
    {
        sent.push_back({to, job_name, pdf});
        return answer;
    }

    Destination destination;
    Outcome answer;
    std::vector<Sent> sent;
};

// Hands out a fixed sequence of numbers in [0, 1), then starts over; counts reseeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    void reseed_from_clock() override { ++reseeds; }
    double next_unit() override
    {
        double r = values_[next_ % values_.size()];
        ++next_;
        return r;
    }
    int reseeds = 0;

private:
    std::vector<double> values_;
    size_t next_ = 0;
};

// A Program over a fresh temporary working folder, with fakes for the outside world.
// Screen tests add a ScreenSwitcher of their own (program.screens).
struct TestProgram {
    TestProgram()
    {
        program.working_dir = folder.path();
        program.random = &random;
        program.cues = &cues;
        program.prompt = &prompt;
        program.printers = printers;
        program.state.sound_on = true;
    }
    QString path(const QString& file) const { return folder.filePath(file); }

    QTemporaryDir folder;
    ScriptedRandom random{{0.0}};
    RecordingCuePlayer cues;
    ScriptedPrompt prompt;
    std::shared_ptr<FakePrintQueue> printers = std::make_shared<FakePrintQueue>();
    Program program;
};
