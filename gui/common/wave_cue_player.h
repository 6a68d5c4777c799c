#pragma once

#include "core/sound/sound_cues.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QObject>
#include <QString>
#include <QUrl>

#include <map>

class QSoundEffect;

// Plays the cues' wave files from the working folder through Qt Multimedia,
// without waiting. A new cue cuts off the one still playing. A missing or
// unreadable file plays the built-in default cue instead. Where the machine
// has no audio output nothing is played (and nothing waits for it).
class WaveCuePlayer : public QObject, public CuePlayer {
    Q_OBJECT
public:
    static const QUrl default_cue;
    // Whether the machine has an audio output: asked of the machine, or given
    // by a test that watches the effects (or their absence) on any machine.
    enum class Output { detect, assume_present, assume_absent };

    explicit WaveCuePlayer(QString working_dir, Output output = Output::detect,
                           QObject* parent = nullptr);
    ~WaveCuePlayer() override;

    void play(Cue cue) override;

    // The sound that play(cue) starts: the cue's file, or the default cue when
    // the file is missing, unreadable or could not be decoded.
    QUrl source_for(Cue cue) const;

private:
    QSoundEffect* effect_for(const QUrl& source);
    void start(QSoundEffect* effect);
    void fall_back_if_broken(QSoundEffect* effect);

    QString working_dir_;
    QMediaDevices devices_;
    bool has_output_ = false;
    std::map<QUrl, QSoundEffect*> effects_;  // one per source, loaded once
    QSoundEffect* playing_ = nullptr;
};
