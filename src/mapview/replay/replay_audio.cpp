/*
 * Plays the sounds of a replay on three sets of voices: a fixed pool for effects, a smaller one
 * for engines, and loops that are added as they are asked for. A request for an effect or an
 * engine takes an idle voice of its pool and is otherwise dropped, unless an effect has priority.
 */
#include "mapview/replay/replay_audio.h"

#include <QFile>
#include <algorithm>

#include "platform/folders.h"

namespace varnholt {
namespace {

constexpr int ENGINE_VOICES = 5;
constexpr int MAX_BUSY_ENGINES_MET = 3;
constexpr float ENGINE_VOLUME = 0.8f;
// A dozen effects may sound together.
constexpr float FX_VOLUME = 0.55f;
constexpr float LOOP_VOLUME = 0.7f;

// Empty if it is missing.
QString FileOf(BattleClip clip) {
    const QString file = QString{"audio/battle/%1.ogg"}.arg(clip);
    return QFile::exists(AssetPath(file)) ? file : QString{};
}

}  // namespace

ReplayAudio::ReplayAudio(Audio& audio, FrameLoop& frames, Random& dice) : audio_{audio}, frames_{frames}, dice_{dice} {
    for (int i = 0; i < FX_VOICES; ++i) effects_.emplace_back(audio);
    for (int i = 0; i < ENGINE_VOICES; ++i) engines_.emplace_back(audio);
}

bool ReplayAudio::PlayFXAudio(BattleClip clip, float delay, bool priority) {
    const auto idle = std::ranges::find(effects_, false, &Voice::IsPlaying);
    if (idle == effects_.end() && !priority) return false;
    Voice& voice = idle != effects_.end() ? *idle : dice_.Pick(effects_);
    PlayOn(voice, clip, {.Volume = priority ? 1 : FX_VOLUME, .Pitch = Pitch(), .Delay = delay});
    return true;
}

void ReplayAudio::PlayFXDelayed(BattleClip clip, float delay) {
    // Only the pointer to the name is captured, so the name must last until the delay is over.
    // delayedCalls_ goes along as the call's context because the lambda holds this.
    frames_.After(delay, &delayedCalls_, [this, clip] { PlayFXAudio(clip); });
}

void ReplayAudio::PlaySalvo(std::span<const BattleClip> clips, int rounds, float interval) {
    if (clips.empty()) return;
    for (int round = 0; round < rounds; ++round) PlayFXAudio(dice_.Pick(clips), interval * static_cast<float>(round));
}

void ReplayAudio::StartGroundCombat(bool tanks, bool heavyGuns) {
    Loop("ground_combat", true);
    if (tanks) Loop("tanks", false);
    if (heavyGuns) Loop("heavy_guns", true);
}

// Each busy voice met on the way to an idle one adds to a count that lasts for the scene. If all
// keep sounding, the first three engines meet 0, 1 and 2 busy voices, 3 in all; the fourth raises
// the count to 4 and is dropped.
void ReplayAudio::PlayEngine(BattleClip clip) {
    for (Voice& voice : engines_) {
        if (!voice.IsPlaying()) return PlayOn(voice, clip, {.Volume = ENGINE_VOLUME, .Pitch = Pitch()});
        if (++busyEnginesMet_ > MAX_BUSY_ENGINES_MET) return;
    }
}

void ReplayAudio::PlayOn(Voice& voice, BattleClip clip, const Playback& playback) {
    if (const QString file = FileOf(clip); !file.isEmpty()) voice.Play(file, playback);
}

void ReplayAudio::Loop(BattleClip clip, bool fromAnywhere) {
    const QString file = FileOf(clip);
    if (file.isEmpty()) return;
    // A clip of length 10 starts somewhere from 0 to 9.9, so not at its very end.
    const float offset = fromAnywhere ? dice_.Real(0, 0.99f) * audio_.ClipLength(file) : 0;
    loops_.emplace_back(audio_).Play(file, {.Volume = LOOP_VOLUME, .Offset = offset, .Loops = true});
}

}  // namespace varnholt
