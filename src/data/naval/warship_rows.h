#pragma once

// The form in which the warship classes are written down, navy by navy.

#include <initializer_list>

#include "base/calendar.h"
#include "world/equipment/table.h"
#include "world/equipment/warship_type.h"

namespace varnholt::naval {

// The row of the aircraft table that a class's squadrons fly.
enum class AirWing {
    ANY = AIRCRAFTTYPE_ANY,
    YAK_38 = 203,
    KA_25BSH = 246,
    SA_321 = 302,
    SH_60B = 429,
    S_70B = 430,
    KA_25B = 431,
    LYNX = 432,
    WESSEX = 433,
    SH_60J = 435,
    KA_27PL = 446,
};
using enum AirWing;

// The texts inside a row's lists are plain pointers, because GCC 12 rejects string views there in a constant.

// One ship's name, or a run of hull numbers: {"S-", 80, 293} stands for "S-80" to "S-293".
struct ShipName {
    constexpr ShipName(const char* name) : Text(name) {}
    constexpr ShipName(const char* prefix, int first, int last) : Text(prefix), First(first), Last(last) {}

    constexpr bool IsRun() const { return Last > 0; }

    const char* Text;
    int First = 0;
    int Last = 0;
};

struct Missiles {
    const char* Munition;
    int Quantity;
};

struct WarshipRow {
    int Row;  // Saved games store it, so a class never changes its row.
    std::string_view Name;
    HullClass Class;
    float Speed;
    float Tonnage;
    float GunPower;
    std::string_view Armament;
    float Torpedo;  // Ten for each tube.
    float AA;
    float ASW;
    int SquadronCapacity;
    AirWing Aircraft;
    int IntroDate;
    int OutroDate;
    int Crew;
    int CIWS;
    float NoiseLevel;
    // Random task forces build no more ships of a class than it has names.
    std::initializer_list<ShipName> ShipNames;
    std::initializer_list<Missiles> Loadout = {};
};

struct Navy {
    Nation Nationality;
    std::span<const WarshipRow> Classes;
};

extern const std::span<const Navy> AMERICAN_NAVIES;
extern const std::span<const Navy> ASIAN_NAVIES;
extern const std::span<const Navy> COMMONWEALTH_NAVIES;
extern const std::span<const Navy> EUROPEAN_NAVIES;
extern const std::span<const Navy> SOVIET_NAVIES;

// The placeholder rows of both naval tables belong to no nation, and count as communist.
inline Side SideOfRow(Nation nation) {
    return nation == GENERIC ? AXIS : Nations::GetTeam(nation);
}

}  // namespace varnholt::naval
