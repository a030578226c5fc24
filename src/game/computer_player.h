#pragma once

#include <string>

#include "game/start_settings.h"

namespace varnholt {

// What lasts of a computer player from one plan to the next.
struct AI {
    void SetTeam(Side side) {
        team = side;
        OtherTeam = varnholt::OtherTeam(side);
    }

    // Anything but a level of difficulty is ignored.
    void SetDifficulty(int difficulty) {
        if (difficulty < EASY || difficulty > HARD) return;
        Difficulty = difficulty;
        MistakeChance = static_cast<float>((HARD - difficulty) * 20);
    }

    Side team = AXIS;
    Side OtherTeam = ALLIED;
    float AggressionFactor = 1;
    float ScenarioAggression = 100;  // Percent.
    float AntiBorderGore = 1;        // How much it prefers a straight front.
    int Difficulty = HARD;
    float MistakeChance = 0;  // The percentage of decisions that it skips or weakens.
    bool RecordNotes = false;
    std::string notes;       // The briefing on its latest plan.
    bool Historical = true;  // It keeps nations and landings to where history had them.
};

}  // namespace varnholt
