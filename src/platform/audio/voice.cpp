/*
 * Drives one OpenAL source, which each new clip takes over, and sends delayed starts through the
 * frame loop. Without sound output the source stays 0, and the calls that would touch it are
 * skipped.
 */
#include "platform/audio/voice.h"

#include <AL/al.h>

#include "platform/frame_loop.h"

namespace varnholt {

Voice::Voice(Audio& audio) : audio_{audio} {
    if (audio.HasOutput()) alGenSources(1, &source_);
}

Voice::~Voice() {
    if (source_ != 0) alDeleteSources(1, &source_);
}

void Voice::Play(const QString& clip, const Playback& playback) {
    Stop();
    if (source_ == 0) return;
    const Audio::Clip loaded = audio_.Load(clip);
    if (playback.Offset >= loaded.Seconds) return;
    // OpenAL refuses a new buffer on a source that is still playing, so the Stop above has to come
    // first.
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(loaded.Buffer));
    alSourcei(source_, AL_LOOPING, playback.Loops);
    alSourcef(source_, AL_PITCH, playback.Pitch);
    alSourcef(source_, AL_SEC_OFFSET, playback.Offset);
    SetVolume(playback.Volume);
    if (playback.Delay <= 0) return Start();
    waiting_ = std::make_unique<QObject>();
    audio_.frames_.After(playback.Delay, waiting_.get(), [this] { Start(); });
}

void Voice::Start() {
    // From here on IsPlaying goes by the source alone, so a clip that has run out no longer counts
    // as playing.
    waiting_.reset();
    alSourcePlay(source_);
}

void Voice::Stop() {
    waiting_.reset();
    if (source_ != 0) alSourceStop(source_);
}

void Voice::SetVolume(float volume) {
    if (source_ != 0) alSourcef(source_, AL_GAIN, volume);
}

bool Voice::IsPlaying() const {
    ALint state = AL_STOPPED;
    if (source_ != 0) alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return waiting_ || state == AL_PLAYING;
}

}  // namespace varnholt
