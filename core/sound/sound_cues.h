#pragma once

#include <QString>

class RandomSource;
struct SharedState;

// The seven sound cues. No cue looks at sound_on: every caller tests it first.
enum class Cue { tada = 1, good, excellent, yes, great_job, music, error };

// The wave file of a cue, looked up in the working folder ("tada.wav", ...).
QString wave_file_name(Cue cue);

// Plays a cue without waiting; a new cue cuts off the one playing. The real
// player uses Qt Multimedia (gui/common/wave_cue_player.h); tests record the cues.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(Cue cue) = 0;

    void play_tada_sound() { play(Cue::tada); }
    void play_good_sound() { play(Cue::good); }
    void play_excellent_sound() { play(Cue::excellent); }
    void play_yes_sound() { play(Cue::yes); }
    void play_great_job_sound() { play(Cue::great_job); }
    void play_music_sound() { play(Cue::music); }
    void play_error_sound() { play(Cue::error); }
};

// Reseeds, draws a praise cue 1..5 unlike last_praise_sound, stores and plays it.
void play_praise_sound(SharedState& state, RandomSource& random, CuePlayer& cues);
