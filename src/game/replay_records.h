#pragma once

#include <optional>
#include <vector>

#include "world/units/division.h"
#include "world/units/squadron.h"
#include "world/units/task_force.h"

// Who took part in a location's fighting, and how they fared: what the battle replay is made from.
namespace varnholt {

enum class SquadronFate { FATE_LOSS, FATE_ABORT, FATE_SUCCESS };
using enum SquadronFate;

enum class SquadronRole {
    ROLE_CAP,
    ROLE_NAVALSTRIKE,
    ROLE_STRIKE,
    ROLE_INTERCEPT_NAVALSTRIKE,
    ROLE_INTERCEPT_STRIKE,
    ROLE_INTERCEPT_LANDING,
    ROLE_KAMIKAZE,
    ROLE_NUCLEARSTRIKE,
    ROLE_RECON,
    ROLE_PARADROP,
    ROLE_AIRASSAULT,
};
using enum SquadronRole;

enum class DivisionRole { ROLE_DEFENDING, ROLE_ATTACKING, ROLE_LANDING, ROLE_LEAVING };
using enum DivisionRole;

struct ActionDisplaySquadron {
    const AircraftType* Type = nullptr;
    int Index = -1;  // The squadron's slot; -1 for the transports of airborne troops.
    int Strength = 0;
    SquadronRole Role = ROLE_CAP;
    Side Team = AXIS;
    SquadronFate Fate = FATE_SUCCESS;
    const Squadron* s = nullptr;  // Null for transports.
    const Location* Base = nullptr;
    std::optional<OrderType> orderCode;
    bool MerchantAttack = false;
};

// The strengths are those with which it entered the battle.
struct ActionDisplayDivision {
    int Strength = 0;
    int Armour = 0;
    int Guns = 0;
    DivisionRole Role = ROLE_DEFENDING;
    Side Team = AXIS;
    int Index = -1;
    const DivisionType* Type = nullptr;
    float Entrenchment = 0;
    Nation Nationality = GENERIC;
    int Losses_Men = 0;
    int Losses_Armour = 0;
    int Losses_Guns = 0;
};

struct NavalActions {
    bool Attack = false;
    bool Bombard = false;
    bool MerchantAttack = false;
    bool NuclearStrike = false;
};

struct ActionDisplayTaskForce : NavalActions {
    const std::vector<Ship*>* Ships = nullptr;  // The task force's own list, and so its survivors.
    Side Team = AXIS;
    int Index = -1;
    std::vector<const Ship*> ShipLosses;
};

}  // namespace varnholt
