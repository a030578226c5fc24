#pragma once

namespace varnholt {

// The numbers of these codes are the positions in the menu's lists, and stand in the options file.
enum class SoundMode { MusicAndSound, SoundOnly, Silent };
enum class MapStyle { SatelliteFrontline, TraditionalFrontline, Satellite, Traditional };
enum class RotationMode { SCREENROTATIONMODE_DYNAMIC, SCREENROTATIONMODE_PORTRAIT, SCREENROTATIONMODE_LANDSCAPE };
using enum RotationMode;

// The player's choices. The menu reads, changes and stores them; the other screens only look.
struct Options {
    bool ShowActionDisplay = true;
    SoundMode Sound = SoundMode::MusicAndSound;
    MapStyle Style = MapStyle::SatelliteFrontline;
    bool EndTurnConfirmation = false;
    bool ShowLabels = true;
    RotationMode Rotation = SCREENROTATIONMODE_DYNAMIC;
    bool ShowAIBattleReports = true;

    bool MusicEnabled() const { return Sound == SoundMode::MusicAndSound; }
    bool TraditionalMap() const { return Style == MapStyle::TraditionalFrontline || Style == MapStyle::Traditional; }
    bool FrontlineEnabled() const {
        return Style == MapStyle::SatelliteFrontline || Style == MapStyle::TraditionalFrontline;
    }

    bool operator==(const Options&) const = default;
};

// What the player has been told about the options file. It outlives the menu, so that a trouble that lasts is told
// once and not again at every return to the menu.
struct OptionsFileNotes {
    bool UnreadableTold = false;
    bool UnsavedTold = false;
};

}  // namespace varnholt
