#pragma once

#include <QString>
#include <memory>

struct sf_private_tag;

namespace varnholt {

// An Ogg or WAV file of one or two channels, read piece by piece. One that cannot be read is reported and is empty.
class SoundFile {
public:
    explicit SoundFile(const QString& file);

    qint64 Frames() const { return frames_; }
    float Seconds() const { return static_cast<float>(frames_) / rate_; }

    // Fills an OpenAL buffer with up to that many further frames; false at the end of the file.
    bool ReadInto(unsigned buffer, qint64 frames);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file_;
    qint64 frames_ = 0;
    int rate_ = 1;
    int channels_ = 1;
};

}  // namespace varnholt
