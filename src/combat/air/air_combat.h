#pragma once

#include "game/game_logic.h"

namespace varnholt::combat {

// A squadron as it enters an engagement.
struct Flight {
    varnholt::Squadron& Squadron;
    int Strength;            // The aircraft that take part.
    float Handicap;          // Multiplies its combat rating.
    float RetreatThreshold;  // The share of them whose loss makes it break off.
};

struct AirCombatLosses {
    int Attacker = 0;
    int Defender = 0;
};

// Fights one engagement, from the first long-range missile to the end of the dogfight. It spends fuel, awards kills and
// experience, and grounds a squadron that breaks off; booking the losses is left to the caller.
AirCombatLosses AirCombat(GameLogic& game, const Flight& attacker, const Flight& defender, LogCategory category);

}  // namespace varnholt::combat
