#pragma once

#include <span>
#include <string_view>

#include "base/calendar.h"
#include "world/equipment/aircraft_type.h"

namespace varnholt {

// One aircraft type as the table is written: a line of columns, then whatever sets it apart, then what it carries.
// A design has a row for each nation that flies it. Saved games, orders of battle, warship classes and pictures all
// know a type by its row number, so rows never move and a new one goes at the end.
struct AircraftRow {
    struct ForwardGuns {
        float Armament;  // About 3 for a heavy machine gun and 6 to 8 for a cannon.
        float MaxWeaponCalibre;
        std::string_view ArmString;
    };

    struct Particulars {
        bool Naval = false;
        int MaxSquadronSize = 25;
        float Rarity = 20;
        float Avionics = AVIONICS_NONE;
        float ECM = 0;
        float ASW = 0;
        float DefensiveArmament = 0;
        std::string_view ArmDefString = "None";
        bool NuclearCapable = false;
        bool AARCapable = false;
        bool Seaplane = false;
        bool AlwaysStrafe = false;
        int Rockets = 0;
        float TorpedoLoad = 0;
        float ReconRadius = 10;
    };

    struct Store {
        int Quantity = 0;
        std::string_view Munition;
    };
    static constexpr int MAX_STORES = 4;

    // The default loadout alone decides the bomb load and which targets a squadron may be sent against.
    struct Loadouts {
        Store Default[MAX_STORES];
        Store CAP[MAX_STORES];
        Store NavalStrike[MAX_STORES];
        Store SEAD[MAX_STORES];
    };

    int Number;
    std::string_view Name;
    Nation Nationality;
    AircraftClass Class;
    float Speed;
    float Range;
    float Maneuverability;
    float MaxAltitude;
    int IntroDate;
    int OutroDate;  // The first month out of service.
    int Crew;
    ForwardGuns Guns;
    Particulars Traits;
    Loadouts Carries;
};

std::span<const AircraftRow> AircraftRowsFrom0();
std::span<const AircraftRow> AircraftRowsFrom100();
std::span<const AircraftRow> AircraftRowsFrom200();
std::span<const AircraftRow> AircraftRowsFrom300();
std::span<const AircraftRow> AircraftRowsFrom400();

}  // namespace varnholt
