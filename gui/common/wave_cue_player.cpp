#include "gui/common/wave_cue_player.h"

#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>

const QUrl WaveCuePlayer::default_cue(QStringLiteral("qrc:/assets/default_cue.wav"));

WaveCuePlayer::WaveCuePlayer(QString working_dir, Output output, QObject* parent)
    : QObject(parent), working_dir_(std::move(working_dir))
{
    if (output != Output::detect) {
        has_output_ = output == Output::assume_present;
        return;
    }
    // Without an output device a sound effect would report itself playing
    // for ever and warn at every cue; such a machine simply stays silent.
    has_output_ = !QMediaDevices::audioOutputs().isEmpty();
    connect(&devices_, &QMediaDevices::audioOutputsChanged, this,
            [this] { has_output_ = !QMediaDevices::audioOutputs().isEmpty(); });
}

WaveCuePlayer::~WaveCuePlayer() = default;

QUrl WaveCuePlayer::source_for(Cue cue) const
{
    const QFileInfo file(QDir(working_dir_).filePath(wave_file_name(cue)));
    if (!file.isFile() || !file.isReadable())
        return default_cue;
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    auto loaded = effects_.find(source);
    if (loaded != effects_.end() && loaded->second->status() == QSoundEffect::Error)
        return default_cue;
    return source;
}

void WaveCuePlayer::play(Cue cue)
{
    if (!has_output_)
        return;
    start(effect_for(source_for(cue)));
}

QSoundEffect* WaveCuePlayer::effect_for(const QUrl& source)
{
    auto loaded = effects_.find(source);
    if (loaded != effects_.end())
        return loaded->second;
    auto* effect = new QSoundEffect(this);
    // A file that turns out not to be a wave file plays the default cue,
    // once it is known; the load finishes after play() has returned.
    connect(effect, &QSoundEffect::statusChanged, this, [this, effect] { fall_back_if_broken(effect); });
    effect->setSource(source);
    effects_.emplace(source, effect);
    return effect;
}

void WaveCuePlayer::start(QSoundEffect* effect)
{
    if (playing_ && playing_ != effect)
        playing_->stop();
    playing_ = effect;
    effect->stop();  // the same cue again starts from its beginning
    effect->play();
}

void WaveCuePlayer::fall_back_if_broken(QSoundEffect* effect)
{
    if (effect->status() != QSoundEffect::Error || effect != playing_
        || effect->source() == default_cue)
        return;
    start(effect_for(default_cue));
}
