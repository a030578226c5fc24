#pragma once

#include <string>

#include "base/random.h"
#include "world/side.h"

namespace varnholt {

// The numbers are stored in saved games and missions.
enum class Nation {
    NONE = -2,
    GENERIC = -1,
    GERMANY = 0,
    US = 1,
    AUSTRALIA = 2,
    BRITAIN = 3,
    DUTCH = 4,
    USSR = 5,
    ROMANIA = 6,
    POLAND = 7,
    HUNGARY = 8,
    CANADA = 9,
    FINLAND = 10,
    BELGIUM = 11,
    ITALY = 12,
    YUGOSLAVIA = 13,
    FRANCE = 14,
    JAPAN = 15,
    REPUBLIC_OF_CHINA = 16,
    COMMUNIST_CHINA = 17,
    SLOVAKIA = 18,
    SOUTH_AFRICA = 19,
    NEW_ZEALAND = 20,
    COMMUNIST_REBELS = 21,
    ANTI_COMMUNIST_REBELS = 22,
    NORWAY = 23,
    DENMARK = 24,
    GREECE = 25,
    BULGARIA = 26,
    SLOVAK_RESISTANCE = 27,
    REPUBLICAN_SPAIN = 28,
    NATIONALIST_SPAIN = 29,
    BRAZIL = 30,
    NORTH_KOREA = 31,
    SOUTH_KOREA = 32,
    ETHIOPIA = 33,
    THAILAND = 34,
    TURKEY = 35,
    PHILIPPINES = 36,
    NORTH_VIETNAM = 37,
    SOUTH_VIETNAM = 38,
    KINGDOM_OF_CAMBODIA = 39,
    KHMER_ROUGE = 40,
    KINGDOM_OF_LAOS = 41,
    PATHET_LAO = 42,
    COLOMBIA = 43,
    MALAYA = 44,
    MALAYAN_NLA = 45,
    RHODESIA = 46,
    MALAYSIA = 47,
    SINGAPORE = 48,
    MONGOLIA = 49,
    INDONESIA = 50,
    INDONESIA_NEW_ORDER = 51,
    PORTUGAL = 52,
    WEST_GERMANY = 53,
    EAST_GERMANY = 54,
    JAPANESE_HOLDOUTS = 55,
    EAST_TIMOR = 56,
};
using enum Nation;

constexpr int NATION_COUNT = 60;

// Whether the id has a place in the per-nation arrays, as `NONE`, `GENERIC` and the coalitions do not.
constexpr bool IsNation(Nation nation) {
    return nation >= Nation{0} && nation < Nation{NATION_COUNT};
}

enum class Coalition { COMMONWEALTH, VIETNAM_ALLIES };
using enum Coalition;

// What a player commands is stored as a nation id: the whole side, one nation, or a coalition.
constexpr Nation WHOLE_SIDE = GENERIC;
constexpr int FIRST_COALITION_CHOICE = 100;
constexpr Nation CommandOf(Coalition coalition) {
    return Nation{FIRST_COALITION_CHOICE + static_cast<int>(coalition)};
}

// Every lookup has an answer for every id.
namespace Nations {

Side GetTeam(Nation nation);
std::string GetName(Nation nation);
// The adjective.
std::string GetNationality(Nation nation);
// Whose a nation's territory counts as while the other side holds it.
Nation GetOccupiedNationality(Nation nation, int date);

float ReinforcementRate(Nation nation);
float EquipmentFactor(Nation nation);
float AirSpawnRate(Nation nation);
// An id that files may hold but that no nation of these wars is drawn as.
bool LegacyNation(Nation nation);
// Such a nation joins the war when the enemy takes a base near its own.
bool ProactiveDefence(Nation nation);
// In percent.
int NuclearEscalationChance(Nation nation, int date);
int CampaignStartDate(Nation nation);
int GetPilotStartingExperience(Random& random);

std::string GetCoalitionName(Coalition coalition);
bool InCoalition(Nation nation, Coalition coalition);

}  // namespace Nations

// Whether a player of `side` whose command choice is `command` gives that nation's orders.
bool IsPlayerControlled(Nation nation, Side side, Nation command);

// What the two sides are called in a campaign: after a nation where it names one, otherwise "Communists" and "UN".
struct Teams {
    Nation AxisTeamNation = NONE;
    Nation AlliedTeamNation = NONE;

    std::string GetName(Side side) const;
    std::string GetDescriptor(Side side) const;
    std::string GetPresentTense(Side side) const;
    static std::string GetPastTense(Side side);
    static std::string GetIndefinite(Side side);
    static std::string GetPossessive(Side side);

private:
    Nation NationOf(Side side) const { return side == AXIS ? AxisTeamNation : AlliedTeamNation; }
};

}  // namespace varnholt
