/*
 * Streams a track through a ring of OpenAL buffers, each of which is either queued on the source
 * or listed in freeBuffers_. Play empties the queue and opens the file, and Resume fills and
 * starts it. From then on the timer, or the loopback mixer's signal, calls Refill to reuse what
 * has been played.
 */
#include "platform/audio/music.h"

#include <chrono>

#include <AL/al.h>

namespace varnholt {
namespace {

constexpr std::chrono::milliseconds REFILL_INTERVAL{400};

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Music::Music(Audio& audio) {
    if (!audio.HasOutput()) return;
    alGenSources(1, &source_);
    alGenBuffers(BUFFER_COUNT, buffers_.data());
    refillTimer_.setInterval(REFILL_INTERVAL);
    connect(&refillTimer_, &QTimer::timeout, this, &Music::Refill);
    connect(&audio, &Audio::Mixing, this, &Music::Refill);
}

Music::~Music() {
    if (source_ == 0) return;
    // The source goes first, since a buffer still queued on one cannot be deleted.
    alDeleteSources(1, &source_);
    alDeleteBuffers(BUFFER_COUNT, buffers_.data());
}

void Music::Play(const QString& track, bool loops) {
    Stop();
    track_ = track;
    loops_ = loops;
    if (file_.emplace(track).Frames() == 0) return file_.reset();
    Resume();
}

void Music::Stop() {
    file_.reset();
    refillTimer_.stop();
    if (source_ == 0) return;
    // The queue can be detached only from a source that is neither playing nor paused.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, AL_NONE);
    freeBuffers_.assign(buffers_.begin(), buffers_.end());
}

void Music::Pause() {
    paused_ = true;
    refillTimer_.stop();
    if (source_ != 0) alSourcePause(source_);
}

void Music::Resume() {
    paused_ = false;
    if (source_ == 0 || !file_) return;
    refillTimer_.start();
    Refill();
}

void Music::SetVolume(float volume) {
    if (source_ != 0) alSourcef(source_, AL_GAIN, volume);
}

void Music::Refill() {
    if (!IsPlaying()) return;
    // Asked first: had it run dry only after its buffers were reclaimed, playing it again would repeat them.
    const bool sounding = Query(source_, AL_SOURCE_STATE) == AL_PLAYING;
    ReclaimPlayedBuffers();
    while (!freeBuffers_.empty() && ReadInto(freeBuffers_.back())) {
        alSourceQueueBuffers(source_, 1, &freeBuffers_.back());
        freeBuffers_.pop_back();
    }
    // With every buffer free, nothing is left to play or to read. Stop comes before the signal, so
    // that a listener may start another track at once.
    if (freeBuffers_.size() == BUFFER_COUNT) {
        Stop();
        emit Finished();
    } else if (!sounding) {
        alSourcePlay(source_);
    }
}

void Music::ReclaimPlayedBuffers() {
    for (int played = Query(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        // OpenAL writes the buffer's name into the new entry.
        alSourceUnqueueBuffers(source_, 1, &freeBuffers_.emplace_back());
    }
}

bool Music::ReadInto(unsigned buffer) {
    if (!file_) return false;
    if (file_->ReadInto(buffer, BUFFER_FRAMES)) return true;
    if (!loops_) return false;
    // One more try from the start; if that fails too, the track ends instead of looping forever.
    file_->Rewind();
    return file_->ReadInto(buffer, BUFFER_FRAMES);
}

}  // namespace varnholt
