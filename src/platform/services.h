#pragma once

#include <filesystem>

#include "base/random.h"
#include "platform/audio/audio.h"
#include "platform/folders.h"
#include "platform/frame_loop.h"
#include "platform/https_client.h"
#include "platform/options.h"
#include "platform/screen_rotation_manager.h"

namespace varnholt {

// How the program meets the machine. The defaults are a player's; a test brings its own.
struct Environment {
    std::filesystem::path DataFolder = UserDataFolder();
    Random Dice = Random::FromEntropy();
    Pacing Time = Pacing::Clock;
    AudioOutput Output = AudioOutput::SoundCard;
};

// Everything that outlives a screen. The application owns it and hands each screen a reference.
struct Services {
    explicit Services(const Environment& environment)
        : DataFolder{environment.DataFolder},
          Dice{environment.Dice},
          Frames{environment.Time},
          Sound{Frames, environment.Output} {}

    const std::filesystem::path DataFolder;
    Random Dice;
    Options Settings;
    OptionsFileNotes OptionsNotes;
    FrameLoop Frames;
    Audio Sound;
    HttpsClient Https;
    ScreenRotationManager Layout{ScreenRotationManager::DEFAULT_SIZE};
};

}  // namespace varnholt
