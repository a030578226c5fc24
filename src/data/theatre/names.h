/*
 * Pairs the spellings allowed in the files with the values they stand for, one array for each kind
 * of code. Entry::AsCode and Entry::Decode walk such an array from the front and return the code
 * of the first exact match, so upper and lower case matter, and a name without a row is refused
 * with a TheatreError. A new spelling takes just one more row, while changing an old one makes the
 * files that use it unreadable.
 */
#pragma once

#include "data/theatre/entry.h"
#include "world/diplomacy.h"
#include "world/map/location.h"

// How the map and scenario files spell the game's codes.
namespace varnholt::theatre {

// Serves wherever a file names a single side: the holder of a place, the side of a surprise attack
// and the team of a timeout.
constexpr NamedCode<Side> SIDE_NAMES[] = {
    {"AXIS", AXIS},
    {"ALLIED", ALLIED},
};

// A place without a "Supply" key keeps its default, so there is no row for that case.
constexpr NamedCode<SupplyRole> SUPPLY_NAMES[] = {
    {"PORT", SUPPLY_PORT},
    {"SOURCE", SUPPLY_SOURCE},
};

// These are the values in a scenario's "Diplomacy" object, whose keys are spelled as in
// NATION_NAMES.
constexpr NamedCode<DiplomacyLevel> DIPLOMACY_NAMES[] = {
    {"NEUTRAL", DIPLOMACY_NEUTRAL},
    {"LIMITED", DIPLOMACY_LIMITED},
    {"LAND_WAR", DIPLOMACY_LAND_WAR},
    {"FULL_TACTICAL", DIPLOMACY_FULL_TACTICAL},
    {"FULL_STRATEGIC", DIPLOMACY_FULL_STRATEGIC},
    {"NUCLEAR", DIPLOMACY_NUCLEAR},
};

// Two rows carry more than a terrain: the gazetteer accepts "Ocean" only for ocean zones, and
// "Desert" also sets the region type of the place.
constexpr NamedCode<TerrainID> TERRAIN_NAMES[] = {
    {"Jungle", TerrainID::Jungle},
    {"Forest", TerrainID::Forest},
    {"Savanna", TerrainID::Savanna},
    {"Tundra", TerrainID::Tundra},
    {"TemperateIsland", TerrainID::TemperateIsland},
    {"TropicalIsland", TerrainID::TropicalIsland},
    {"Farmland", TerrainID::Farmland},
    {"Urban", TerrainID::Urban},
    {"Desert", TerrainID::Desert},
    {"Swamp", TerrainID::Swamp},
    {"Ocean", TerrainID::Ocean},
    {"Steppe", TerrainID::Steppe},
};

// What a side can be called after, besides a nation.
constexpr NamedCode<Nation> TEAM_NAMES[] = {
    {"NONE", GENERIC},
    {"COMMONWEALTH", CommandOf(COMMONWEALTH)},
    {"VIETNAM_ALLIES", CommandOf(VIETNAM_ALLIES)},
};

// Legacy nations take no part in these wars.
constexpr NamedCode<Nation> NATION_NAMES[] = {
    {"US", US},
    {"AUSTRALIA", AUSTRALIA},
    {"BRITAIN", BRITAIN},
    {"DUTCH", DUTCH},
    {"USSR", USSR},
    {"CANADA", CANADA},
    {"BELGIUM", BELGIUM},
    {"ITALY", ITALY},
    {"FRANCE", FRANCE},
    {"JAPAN", JAPAN},
    {"REPUBLIC_OF_CHINA", REPUBLIC_OF_CHINA},
    {"COMMUNIST_CHINA", COMMUNIST_CHINA},
    {"SOUTH_AFRICA", SOUTH_AFRICA},
    {"NEW_ZEALAND", NEW_ZEALAND},
    {"COMMUNIST_REBELS", COMMUNIST_REBELS},
    {"ANTI_COMMUNIST_REBELS", ANTI_COMMUNIST_REBELS},
    {"GREECE", GREECE},
    {"NORTH_KOREA", NORTH_KOREA},
    {"SOUTH_KOREA", SOUTH_KOREA},
    {"ETHIOPIA", ETHIOPIA},
    {"THAILAND", THAILAND},
    {"TURKEY", TURKEY},
    {"PHILIPPINES", PHILIPPINES},
    {"NORTH_VIETNAM", NORTH_VIETNAM},
    {"SOUTH_VIETNAM", SOUTH_VIETNAM},
    {"KINGDOM_OF_CAMBODIA", KINGDOM_OF_CAMBODIA},
    {"KHMER_ROUGE", KHMER_ROUGE},
    {"KINGDOM_OF_LAOS", KINGDOM_OF_LAOS},
    {"PATHET_LAO", PATHET_LAO},
    {"COLOMBIA", COLOMBIA},
    {"MALAYA", MALAYA},
    {"MALAYAN_NLA", MALAYAN_NLA},
    {"RHODESIA", RHODESIA},
    {"MALAYSIA", MALAYSIA},
    {"SINGAPORE", SINGAPORE},
    {"MONGOLIA", MONGOLIA},
    {"INDONESIA", INDONESIA},
    {"INDONESIA_NEW_ORDER", INDONESIA_NEW_ORDER},
    {"PORTUGAL", PORTUGAL},
    {"WEST_GERMANY", WEST_GERMANY},
    {"EAST_GERMANY", EAST_GERMANY},
    {"JAPANESE_HOLDOUTS", JAPANESE_HOLDOUTS},
    {"EAST_TIMOR", EAST_TIMOR},
};

}  // namespace varnholt::theatre
