#pragma once

#include <memory>

#include "platform/audio/audio.h"

namespace varnholt {

struct Playback {
    float Volume = 1;
    float Pitch = 1;
    float Delay = 0;   // seconds until it starts
    float Offset = 0;  // seconds into the clip
    bool Loops = false;
};

// Plays one clip at a time: a new one cuts the last off. It falls silent when destroyed.
class Voice {
public:
    explicit Voice(Audio& audio);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void Play(const QString& clip, const Playback& playback = {});
    void Stop();
    void SetVolume(float volume);
    // Also while a delayed clip waits for its start.
    bool IsPlaying() const;

private:
    void Start();

    Audio& audio_;
    unsigned source_ = 0;
    std::unique_ptr<QObject> waiting_;  // owns the delayed start, so dropping it calls the start off
};

}  // namespace varnholt
