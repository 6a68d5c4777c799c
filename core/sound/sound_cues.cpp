#include "core/sound/sound_cues.h"

#include "core/support/random_source.h"
#include "core/players/shared_state.h"

QString wave_file_name(Cue cue)
{
    switch (cue) {
    case Cue::tada: return QStringLiteral("tada.wav");
    case Cue::good: return QStringLiteral("good.wav");
    case Cue::excellent: return QStringLiteral("excellent.wav");
    case Cue::yes: return QStringLiteral("yes2.wav");
    case Cue::great_job: return QStringLiteral("greatjob.wav");
    case Cue::music: return QStringLiteral("Musica.wav");
    case Cue::error: return QStringLiteral("M_Error.wav");
    }
    return {};
}

namespace {
constexpr int max_redraws = 1000;

int next_praise_after(int last) { return last >= 1 && last <= 4 ? last + 1 : 1; }
}

void play_praise_sound(SharedState& state, RandomSource& random, CuePlayer& cues)
{
    random.reseed_from_clock();
    int praise = random.uniform_int(5);
    // A fair generator differs within a few draws; one stuck on a single value
    // (a scripted one) must not hang the game, so it gets the next cue in turn.
    for (int redraws = 0; praise == state.last_praise_sound || praise < 1 || praise > 5; ++redraws)
        praise = redraws < max_redraws ? random.uniform_int(5) : next_praise_after(state.last_praise_sound);
    state.last_praise_sound = static_cast<int16_t>(praise);
    // Praise cues 1..5 are the first five cues, in the same order.
    cues.play(static_cast<Cue>(praise));
}
