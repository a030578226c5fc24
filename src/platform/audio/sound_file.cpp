/*
 * Decodes a sound file with libsndfile and hands it piece by piece to OpenAL buffers.
 */
#include "platform/audio/sound_file.h"

#include <QFile>
#include <vector>

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "platform/folders.h"

namespace varnholt {

SoundFile::SoundFile(const QString& file) : file_{nullptr, sf_close} {
    SF_INFO info{};
    file_.reset(sf_open(QFile::encodeName(AssetPath(file)).constData(), SFM_READ, &info));
    // Only mono and stereo have a format below.
    if (!file_ || info.channels > 2) {
        qWarning("Unable to read the sound %s", qUtf8Printable(file));
        file_.reset();
        return;
    }
    frames_ = info.frames;
    rate_ = info.samplerate;
    channels_ = info.channels;
}

bool SoundFile::ReadInto(unsigned buffer, qint64 frames) {
    if (!file_) return false;
    // As reals, because a decoded peak may pass full scale, and as a whole number it would wrap around.
    std::vector<float> samples(frames * channels_);
    const qint64 read = sf_readf_float(file_.get(), samples.data(), frames);
    // Nothing read means the end of the file or an error, and leaves the buffer as it was.
    if (read <= 0) return false;
    // The size follows what was read, as the last piece may be short: 100 stereo frames make 800
    // bytes.
    alBufferData(buffer, channels_ == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(read * channels_ * sizeof(float)), rate_);
    return true;
}

void SoundFile::Rewind() {
    if (file_) sf_seek(file_.get(), 0, SEEK_SET);
}

}  // namespace varnholt
