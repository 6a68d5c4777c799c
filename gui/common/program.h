#pragma once

#include "core/players/shared_state.h"

#include <QString>

#include <memory>

class CuePlayer;
class PlayerPrompt;
class PrintQueue;
class RandomSource;
class ScreenSwitcher;

// Everything a screen needs for the run, made once by main() (and by each test
// with fakes). The shared state is the only state the screens share.
struct Program {
    SharedState state;
    QString working_dir;  // the word bank, the score log and the marks files live here
    RandomSource* random = nullptr;
    CuePlayer* cues = nullptr;
    PlayerPrompt* prompt = nullptr;
    // Shared with the print calls under way, which may outlive a screen. None:
    // no printer is set up.
    std::shared_ptr<PrintQueue> printers;
    ScreenSwitcher* screens = nullptr;
};
