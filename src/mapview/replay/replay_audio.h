#pragma once

#include <QObject>
#include <deque>
#include <span>

#include "base/random.h"
#include "platform/audio/voice.h"
#include "platform/frame_loop.h"

namespace varnholt {

// The name of a file in assets/audio/battle, without its ending.
using BattleClip = const char*;

inline constexpr BattleClip BOMB_SOUNDS[] = {"bomb_1", "bomb_2", "bomb_3"};
inline constexpr BattleClip ROCKET_SOUNDS[] = {"rocket_1", "rocket_2"};
inline constexpr BattleClip MISSILE_SOUNDS[] = {"missile_1", "missile_2"};
constexpr BattleClip KAMIKAZE_SOUND = "crash";
constexpr BattleClip NUCLEAR_SOUND = "nuclear";

// The voices of one replay, which fall silent with it. A clip whose file is missing is not heard.
class ReplayAudio {
public:
    static constexpr int FX_VOICES = 13;

    ReplayAudio(Audio& audio, FrameLoop& frames, Random& dice);

    // With every voice busy the sound is dropped, unless it has priority and cuts another off. True if it is played.
    bool PlayFXAudio(BattleClip clip, float delay = 0, bool priority = false);
    // Takes no voice until the delay is over.
    void PlayFXDelayed(BattleClip clip, float delay);
    // One of the clips for each of so many rounds.
    void PlaySalvo(std::span<const BattleClip> clips, int rounds, float interval = 0);

    void StartGroundCombat(bool tanks, bool heavyGuns);
    // Only the first few aircraft of a scene are heard.
    void StartScene() { busyEnginesMet_ = 0; }
    void PlayEngine(BattleClip clip);

private:
    void PlayOn(Voice& voice, BattleClip clip, const Playback& playback);
    void Loop(BattleClip clip, bool fromAnywhere);
    float Pitch() { return dice_.Real(0.9f, 1.1f); }

    Audio& audio_;
    FrameLoop& frames_;
    Random& dice_;
    std::deque<Voice> effects_;
    std::deque<Voice> engines_;
    std::deque<Voice> loops_;
    int busyEnginesMet_ = 0;
    QObject delayedCalls_;
};

}  // namespace varnholt
