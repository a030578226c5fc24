#pragma once

#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/sound_file.h"

namespace varnholt {

// Plays a long track while reading it from its file. Without a sound card a track is silent and never ends.
class Music : public QObject {
    Q_OBJECT

public:
    explicit Music(Audio& audio);
    ~Music() override;

    void Play(const QString& track, bool loops = false);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float volume);

    bool IsPlaying() const { return file_ && !paused_; }
    const QString& Track() const { return track_; }

signals:
    // The track has played to its end.
    void Finished();

private:
    // Four seconds are queued, enough to play on while a turn is resolved.
    static constexpr int BUFFER_COUNT = 8;
    static constexpr int BUFFER_FRAMES = 22050;

    void Refill();
    void ReclaimPlayedBuffers();
    bool ReadInto(unsigned buffer);

    unsigned source_ = 0;
    std::array<unsigned, BUFFER_COUNT> buffers_{};
    std::vector<unsigned> freeBuffers_;
    std::optional<SoundFile> file_;
    QString track_;
    QTimer refillTimer_;
    bool loops_ = false;
    bool paused_ = false;
};

}  // namespace varnholt
