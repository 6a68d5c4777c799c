#pragma once

#include "core/players/shared_state.h"

#include <QString>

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
    PrintQueue* printers = nullptr;  // none: no printer is set up
    ScreenSwitcher* screens = nullptr;
};
