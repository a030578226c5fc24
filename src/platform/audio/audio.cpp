/*
 * Opens an OpenAL device and context, and keeps each clip that was asked for in a buffer under its
 * name. Without a device the clips are still opened for their length, but get no buffer. In
 * loopback mode nothing is mixed until Listen asks for samples.
 */
#include "platform/audio/audio.h"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "base/numbers.h"
#include "platform/audio/sound_file.h"

namespace varnholt {
namespace {

// A tenth of a second, 4410 samples.
constexpr int LOOPBACK_BLOCK = Audio::LOOPBACK_RATE / 10;
constexpr ALCint LOOPBACK_FORMAT[] = {ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_MONO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      Audio::LOOPBACK_RATE,
                                      0};

}  // namespace

struct Audio::Device {
    static std::unique_ptr<Device> Open(AudioOutput output) {
        if (output == AudioOutput::None) return nullptr;
        const bool loopback = output == AudioOutput::Loopback;
        auto device = std::make_unique<Device>();
        device->Handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device->Handle) device->Context = alcCreateContext(device->Handle, loopback ? LOOPBACK_FORMAT : nullptr);
        // On failure the destructor closes whatever was already opened.
        if (!device->Context || !alcMakeContextCurrent(device->Context)) return nullptr;
        return device;
    }

    ~Device() {
        // A context must not be current when it is destroyed, and must be gone before its device
        // closes.
        alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
};

Audio::Audio(FrameLoop& frames, AudioOutput output) : frames_{frames}, output_{output}, device_{Device::Open(output)} {}

Audio::~Audio() {
    // The buffers go here because device_, a member, is destroyed only after this body, and
    // deleting them needs its context.
    for (const Clip& clip : std::as_const(clips_)) {
        if (clip.Buffer != 0) alDeleteBuffers(1, &clip.Buffer);
    }
}

void Audio::SetMasterVolume(float volume) {
    masterVolume_ = volume;
    if (HasOutput()) alListenerf(AL_GAIN, volume);
}

Audio::Clip Audio::Load(const QString& clip) {
    // A clip that gave no sound is remembered too, so its file is tried once.
    if (const auto known = clips_.constFind(clip); known != clips_.constEnd()) return *known;
    SoundFile file{clip};
    Clip loaded{.Seconds = file.Seconds()};
    if (HasOutput() && file.Frames() > 0) {
        alGenBuffers(1, &loaded.Buffer);
        file.ReadInto(loaded.Buffer, file.Frames());
    }
    return clips_[clip] = loaded;
}

std::vector<float> Audio::Listen(float seconds) {
    std::vector<float> heard(RoundToInt(seconds * LOOPBACK_RATE));
    // The caller gets silence of the full length.
    if (!HasOutput() || output_ != AudioOutput::Loopback) return heard;
    for (int start = 0; start < Count(heard); start += LOOPBACK_BLOCK) {
        // Lets Music refill its queue before each block, as its timer does not keep pace with a
        // mixer that runs faster than real time.
        emit Mixing();
        alcRenderSamplesSOFT(device_->Handle, &heard[start], std::min(LOOPBACK_BLOCK, Count(heard) - start));
    }
    return heard;
}

}  // namespace varnholt
