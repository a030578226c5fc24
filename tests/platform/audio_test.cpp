/*
 * Plays generated tones through Voice and Music and checks what is heard by measuring loudness.
 * Each test starts a clip, lets time pass through the fixture and compares the level with two
 * thresholds. The last test uses an audio object without any output.
 */
#include <QDataStream>
#include <QFile>

#include "platform/audio/music.h"
#include "platform/audio/voice.h"
#include "play/screen_test.h"

namespace varnholt {
namespace {

// The tone swings to 16000 of 32768, about 0.49. The wide gap between the two limits makes a
// half-faded sound fail both checks.
constexpr float AUDIBLE = 0.2f;
constexpr float SILENT = 0.001f;

class Sound : public ScreenTest {
public:
    // A square wave at half of full scale, in the simplest format there is.
    QString Tone(int seconds) {
        constexpr int RATE = 44100;
        QFile file{Shared().DataFolder / "tone.au"};
        file.open(QIODevice::WriteOnly);
        QDataStream out{&file};
        // QDataStream writes big-endian by default, as this format wants. Six words of four bytes
        // make the 24 bytes of header, and two bytes a sample give 176400 bytes for two seconds.
        for (const int word : {0x2e736e64, 24, 2 * seconds * RATE, 3, RATE, 1}) out << word;
        for (int i = 0; i < seconds * RATE; ++i) out << qint16(i % 100 < 50 ? 16000 : -16000);
        // Each call overwrites the same file, so an earlier path then leads to the newer tone.
        return file.fileName();
    }

    // Lets the given time pass unjudged, then measures a short moment.
    float LoudnessAfter(float seconds) {
        Loudness(seconds);
        return Loudness(0.05f);
    }
};

TEST_F(Sound, PitchAndOffsetShortenAClip) {
    Voice voice{Shared().Sound};
    voice.Play(Tone(2), {.Pitch = 2, .Offset = 1});
    // Skipping 1 of 2 seconds leaves one, which double pitch plays in 0.5. It still sounds at 0.4
    // and is over by 0.6.
    EXPECT_GT(LoudnessAfter(0.4f), AUDIBLE);
    EXPECT_LT(LoudnessAfter(0.15f), SILENT);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(Sound, ADelayedClipHoldsItsVoiceAndCanBeCalledOff) {
    Voice voice{Shared().Sound};
    const QString tone = Tone(2);
    voice.Play(tone, {.Delay = 1});
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_LT(Loudness(), SILENT);
    Advance(1.1f);
    EXPECT_GT(Loudness(), AUDIBLE);
    voice.Play(tone, {.Delay = 1});
    voice.Stop();
    // Waits past the moment when the cancelled clip would have begun.
    Advance(1.1f);
    EXPECT_LT(LoudnessAfter(0.1f), SILENT);
}

TEST_F(Sound, MusicStreamsPausesAndReportsItsEndOnce) {
    Music music{Shared().Sound};
    int ends = 0;
    QObject::connect(&music, &Music::Finished, [&] { ++ends; });
    music.Play(Tone(6));
    music.Pause();
    EXPECT_LT(LoudnessAfter(3), SILENT);
    music.Resume();
    // The pause used up none of the 6 seconds: the tune sounds at 5.7 and has ended by 6.75.
    EXPECT_GT(LoudnessAfter(5.7f), AUDIBLE);
    EXPECT_LT(LoudnessAfter(1), SILENT);
    EXPECT_EQ(ends, 1);

    music.Play(Tone(1), true);
    // A clip of one second still sounds after nine, so it repeats.
    EXPECT_GT(LoudnessAfter(9), AUDIBLE);
    Shared().Sound.SetMasterVolume(0);
    EXPECT_LT(LoudnessAfter(0.1f), SILENT);
}

TEST_F(Sound, WithoutASoundCardEverythingIsHarmless) {
    Audio audio{Shared().Frames, AudioOutput::None};
    const QString tone = Tone(1);
    Voice{audio}.Play(tone);
    Music music{audio};
    music.Play(tone);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(audio.ClipLength(tone), 1);
}

}  // namespace
}  // namespace varnholt
