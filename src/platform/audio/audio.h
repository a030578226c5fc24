#pragma once

#include <QHash>
#include <QObject>
#include <vector>

namespace varnholt {

class FrameLoop;

enum class AudioOutput {
    SoundCard,  // silent where there is none
    Loopback,   // mixed only when a test listens
    None,
};

// The mixer. Sounds are played through a Voice and music through Music, which must not outlive it.
// Clips are named relative to the assets folder.
class Audio : public QObject {
    Q_OBJECT

public:
    static constexpr int LOOPBACK_RATE = 44100;

    Audio(FrameLoop& frames, AudioOutput output);
    ~Audio() override;

    bool HasOutput() const { return device_ != nullptr; }
    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);

    // In seconds.
    float ClipLength(const QString& clip) { return Load(clip).Seconds; }

    // Runs the loopback mixer for so long and returns what it played, in one channel.
    std::vector<float> Listen(float seconds);

signals:
    // The loopback mixer is about to use up more of what is queued.
    void Mixing();

private:
    friend class Voice;

    struct Device;
    struct Clip {
        unsigned Buffer = 0;
        float Seconds = 0;
    };

    Clip Load(const QString& clip);

    FrameLoop& frames_;
    AudioOutput output_;
    std::unique_ptr<Device> device_;
    QHash<QString, Clip> clips_;
    float masterVolume_ = 1;
};

}  // namespace varnholt
