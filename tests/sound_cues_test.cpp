/*
 * Tests the mapping from cues to wave files, the random choice of a praise cue, and the Qt player
 * that plays cues. The praise tests run play_praise_sound inside a TestProgram with a scripted
 * random source. They read back the cues recorded by the fake player, the reseed count and the
 * shared state's last praise sound. The WaveCuePlayer tests work on real files in the test's
 * working folder, copying the default cue out of the program's resources, and watch the
 * QSoundEffect children the player creates.
 */
#include "core/sound/sound_cues.h"
#include "gui/common/wave_cue_player.h"

#include "support/fakes.h"
#include "support/qt_printing.h"

#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SoundCues, EachCuePlaysItsOwnWaveFile)
{
    // File names are compared exactly, case included, and several of them do not follow the cue's
    // name.
    const std::pair<Cue, const char*> cases[] = {
        {Cue::tada, "tada.wav"},       {Cue::good, "good.wav"},         {Cue::excellent, "excellent.wav"},
        {Cue::yes, "yes2.wav"},        {Cue::great_job, "greatjob.wav"}, {Cue::music, "Musica.wav"},
        {Cue::error, "M_Error.wav"},
    };
    for (auto [cue, file] : cases)
        EXPECT_EQ(wave_file_name(cue), file);
}

TEST(SoundCues, PraiseNumberPicksItsCueAfterAReseed)
{
    // r in [0,1) gives 1 + floor(5r): 0.0 -> 1 tada ... 0.99 -> 5 great job.
    const std::pair<double, Cue> cases[] = {
        {0.0, Cue::tada}, {0.2, Cue::good}, {0.5, Cue::excellent}, {0.7, Cue::yes}, {0.99, Cue::great_job},
    };
    // A fresh TestProgram for each draw, so the previous case's last praise sound cannot force a
    // redraw here.
    for (auto [r, cue] : cases) {
        TestProgram test;
        test.random = ScriptedRandom({r});
        play_praise_sound(test.program.state, test.random, test.cues);
        // Exactly one reseed per call, whatever value is drawn.
        EXPECT_EQ(test.random.reseeds, 1);
        ASSERT_EQ(test.cues.played.size(), 1u);
        EXPECT_EQ(test.cues.played[0], cue) << r;
        // The state keeps the praise number as the cue's integer value, so tada stands for praise
        // number 1.
        EXPECT_EQ(test.program.state.last_praise_sound, static_cast<int>(cue));
    }
}

TEST(SoundCues, PraiseNeverRepeatsTheCuePlayedLast)
{
    TestProgram test;
    // Draws that repeat themselves: each repeat must be drawn again.
    test.random = ScriptedRandom({0.0, 0.0, 0.0, 0.3, 0.3, 0.9, 0.9, 0.9, 0.1, 0.0});
    for (int i = 0; i < 40; ++i)
        play_praise_sound(test.program.state, test.random, test.cues);
    ASSERT_EQ(test.cues.played.size(), 40u);
    // Forty reseeds for forty calls, although repeated draws were taken again: a redraw after a
    // repeat does not reseed.
    EXPECT_EQ(test.random.reseeds, 40);
    for (size_t i = 1; i < test.cues.played.size(); ++i)
        EXPECT_NE(test.cues.played[i], test.cues.played[i - 1]) << i;
}

TEST(SoundCues, AGeneratorStuckOnOneValueDoesNotHangTheGame)
{
    TestProgram test;  // its generator always gives 0.0, praise cue 1
    for (int i = 0; i < 3; ++i)
        play_praise_sound(test.program.state, test.random, test.cues);
    // The second call draws tada again, repeats the last cue, and still ends on good rather than
    // looping; with good last, the third call may take tada again.
    EXPECT_EQ(test.cues.played, (std::vector<Cue>{Cue::tada, Cue::good, Cue::tada}));
}

TEST(WaveCuePlayer, PlaysTheCueFileOrTheDefaultWhenItIsMissingOrBroken)
{
    TestProgram test;
    QDir folder(test.program.working_dir);
    // A real wave file, so good.wav is found and used as it is.
    QFile::copy(QStringLiteral(":/assets/default_cue.wav"), test.path("good.wav"));
    // A folder with a cue's file name is not a file, so tada must fall back to the default.
    folder.mkdir("tada.wav");  // not a file
    WaveCuePlayer player(test.program.working_dir);

    EXPECT_EQ(player.source_for(Cue::good), QUrl::fromLocalFile(test.path("good.wav")));
    EXPECT_EQ(player.source_for(Cue::tada), WaveCuePlayer::default_cue);
    EXPECT_EQ(player.source_for(Cue::music), WaveCuePlayer::default_cue);  // no file

    // The default cue itself is carried in the program and is a wave file.
    QSoundEffect probe;
    probe.setSource(WaveCuePlayer::default_cue);
    // Waits until loading has ended one way or the other, so the next check sees Ready or Error
    // rather than a status still in progress.
    EXPECT_TRUE(QTest::qWaitFor([&] { return probe.status() != QSoundEffect::Loading
                                          && probe.status() != QSoundEffect::Null; }));
    EXPECT_EQ(probe.status(), QSoundEffect::Ready);
}

// Without an audio device a sound effect would report itself playing for ever
// and warn at every cue: the player then loads and starts nothing at all.
TEST(WaveCuePlayer, WithoutAnAudioDeviceCuesLoadAndPlayNothing)
{
    TestProgram test;
    WaveCuePlayer player(test.program.working_dir, WaveCuePlayer::Output::assume_absent);
    for (int round = 0; round < 3; ++round)
        for (int cue = int(Cue::tada); cue <= int(Cue::error); ++cue)
            player.play(static_cast<Cue>(cue));
    // Lets any deferred work run before counting the effects.
    QCoreApplication::processEvents();
    EXPECT_TRUE(player.findChildren<QSoundEffect*>().isEmpty());
}

TEST(WaveCuePlayer, ANewCueCutsOffTheOneStillPlayingAndABrokenFileFallsBack)
{
    TestProgram test;
    QFile::copy(QStringLiteral(":/assets/default_cue.wav"), test.path("good.wav"));
    QFile::copy(QStringLiteral(":/assets/default_cue.wav"), test.path("yes2.wav"));
    QFile broken(test.path("M_Error.wav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a wave file");
    broken.close();
    // Tells the player to act as if a device were there, so effects are created and the playing
    // check below has something to see.
    WaveCuePlayer player(test.program.working_dir, WaveCuePlayer::Output::assume_present);

    // An effect still loading counts as playing, because a cue just started may not have loaded
    // after a short wait.
    auto playing = [&] {
        QList<QUrl> sources;
        for (QSoundEffect* effect : player.findChildren<QSoundEffect*>())
            if (effect->isPlaying() || effect->status() == QSoundEffect::Loading)
                sources << effect->source();
        return sources;
    };
    player.play_good_sound();
    QTest::qWait(100);
    player.play_yes_sound();
    QTest::qWait(100);
    // Only yes2.wav remains: starting yes stopped good.
    EXPECT_EQ(playing(), QList<QUrl>{QUrl::fromLocalFile(test.path("yes2.wav"))});

    player.play_error_sound();
    // The broken M_Error.wav fails to load and the default plays in its place; qWaitFor polls
    // until that happens.
    EXPECT_TRUE(QTest::qWaitFor([&] { return playing() == QList<QUrl>{WaveCuePlayer::default_cue}; }));
    // Once the load has failed, source_for also answers the default for the error cue.
    EXPECT_EQ(player.source_for(Cue::error), WaveCuePlayer::default_cue);
}

}  // namespace
