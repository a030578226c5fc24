/*
 * Gives a new game its opening forces and the intelligence that each side starts with. Both kinds
 * of game first measure how far places lie from the front, because the location tests read that
 * number, and then raise garrisons place by place. A campaign registers its starting units and
 * draws garrisons from a table of rules, while a sandbox works them out from the force levels of
 * the side that holds the place. Intel is rebuilt last, since it counts the divisions and fleets
 * that are by then in the unit tables.
 */
#include "world/population.h"

#include "base/log.h"
#include "base/numbers.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

// Both the depth that stands for "far from the front" and the number of rounds that spread the
// depths. A smaller depth travels at least one link in a round, so this many rounds reach every
// value below the cap.
constexpr int MAX_LAND_DEPTH = 5;
constexpr float INTEL_FROM_PRESENCE = 2;

// Leaves in `LandNetworkID` how many links lie between each place and the front. Any coast is one link from it.
void MeasureLandDepth(LocationManager& map) {
    for (Location& location : map) {
        const auto hostile = [&](const Location* neighbour) { return neighbour->Team != location.Team; };
        // A neighbour held by nobody also counts as hostile to a place that a side holds, because
        // only the teams are compared.
        location.LandNetworkID = std::ranges::any_of(location.LandRoute, hostile) ? 0 : MAX_LAND_DEPTH;
    }
    for (int round = 0; round < MAX_LAND_DEPTH; ++round) {
        for (Location& location : map) {
            for (const Location* neighbour : location.LandRoute) {
                location.LandNetworkID = std::min(location.LandNetworkID, neighbour->LandNetworkID + 1);
            }
        }
    }
    // Runs after the spreading, so that a coast does not make the places inland of it look closer
    // to the front. A coast that borders the enemy goes from 0 to 1, which NearFront treats alike.
    for (Location& location : map) {
        if (!location.LandLocked) location.LandNetworkID = 1;
    }
}

bool NearFront(const Location& location) {
    return location.LandNetworkID < 2;
}

bool IsFront(const Location& location) {
    // Size 40 exactly is a city but not yet a front by its size, as IsCity tests with >= and this
    // with >.
    return NearFront(location) || location.Size > 40;
}

struct Garrison {
    int Divisions = 0;
    int Squadrons = 0;
    int TaskForces = 0;
};

void Raise(World& world, Location& location, const Garrison& garrison, Nation nation) {
    for (int i = 0; i < garrison.Divisions; ++i) AddDivision(world, location, nation);
    for (int i = 0; i < garrison.Squadrons; ++i) AddSquadron(world, location, nation);
    for (int i = 0; i < garrison.TaskForces; ++i) AddTaskForce(world, location, nation);
}

using LocationTest = bool (*)(const Location&);

bool Anywhere(const Location& /*location*/) {
    return true;
}

bool IsRear(const Location& location) {
    return !IsFront(location);
}

bool IsCity(const Location& location) {
    return location.Size >= 40;
}

// The nation is a template argument so that each test is a plain function, which the constant
// table can hold as a pointer.
template <Nation nation>
bool In(const Location& location) {
    return location.Nationality == nation;
}

template <Nation nation>
bool Outside(const Location& location) {
    return location.Nationality != nation;
}

template <Nation nation>
bool FrontOutside(const Location& location) {
    return IsFront(location) && location.Nationality != nation;
}

struct Between {
    // Both ends can come up. A fixed amount such as {2, 2}, or the empty {} for none, takes no
    // number from the generator.
    int Draw(Random& random) const { return Least == Most ? Least : random.IntInclusive(Least, Most); }

    int Least = 0;
    int Most = 0;
};

// A place gets the sum of all the rows that apply to it.
struct GarrisonRule {
    std::string_view Campaign;
    Side Holder;
    LocationTest Applies;
    Between Divisions;
    Between Squadrons;
    Between TaskForces;
};

// Borrows NO_SIDE as the wildcard for a rule's holder. Such a rule also applies to places that no
// side holds.
constexpr Side EITHER = NO_SIDE;

// clang-format off
constexpr GarrisonRule GARRISONS[] = {
//   campaign                  holder  where                        divisions squadrons fleets
    {"Korea1950",              AXIS,   Outside<NORTH_KOREA>,        {},       {0, 1},   {0, 1}},
    {"Korea1950",              ALLIED, Anywhere,                    {},       {},       {0, 1}},
    {"EastAsia1950",           AXIS,   Outside<NORTH_KOREA>,        {},       {0, 1},   {0, 1}},
    {"EastAsia1950",           ALLIED, Anywhere,                    {},       {},       {0, 1}},
    {"EastAsia1960",           EITHER, IsFront,                     {2, 2},   {1, 1},   {}},
    {"EastAsia1965",           AXIS,   FrontOutside<NORTH_VIETNAM>, {1, 2},   {0, 1},   {}},
    {"EastAsia1965",           ALLIED, FrontOutside<SOUTH_VIETNAM>, {1, 2},   {0, 1},   {}},
    {"EastAsia1975",           EITHER, IsFront,                     {1, 2},   {0, 1},   {0, 1}},
    {"EastAsia1975",           EITHER, IsRear,                      {0, 1},   {},       {}},
    {"EastAsia1975",           EITHER, In<US>,                      {1, 1},   {2, 3},   {0, 2}},
    {"EastAsia1975",           EITHER, In<BRITAIN>,                 {1, 1},   {2, 3},   {}},
    {"Vietnam1965",            EITHER, In<COMMUNIST_CHINA>,         {4, 4},   {0, 2},   {}},
    {"Vietnam1965",            EITHER, In<THAILAND>,                {0, 2},   {},       {}},
    {"Vietnam1967",            EITHER, In<COMMUNIST_CHINA>,         {4, 4},   {0, 3},   {}},
    {"Vietnam1967",            EITHER, In<THAILAND>,                {0, 2},   {},       {}},
    {"TetOffensive",           EITHER, In<THAILAND>,                {0, 2},   {},       {}},
    {"TetOffensive",           AXIS,   Anywhere,                    {2, 5},   {},       {}},
    {"ChineseCivilWar",        AXIS,   IsFront,                     {2, 5},   {},       {}},
    {"ChineseCivilWar",        ALLIED, IsFront,                     {0, 2},   {0, 1},   {}},
    {"Konfrontasi",            AXIS,   Anywhere,                    {0, 2},   {},       {}},
    {"Konfrontasi",            AXIS,   IsCity,                      {1, 1},   {0, 1},   {}},
    {"IndonesianIndependence", AXIS,   Anywhere,                    {0, 1},   {},       {}},
};
// clang-format on

Garrison CampaignGarrison(World& world, const Location& location) {
    Garrison garrison;
    // The rows add up. A US front base in EastAsia1975 matches both IsFront and In<US>, so it gets
    // 1 to 2 plus 1 divisions, 0 to 1 plus 2 to 3 squadrons, and 0 to 1 plus 0 to 2 task forces. A
    // campaign without rows gets no garrisons. The rows share one generator, so a new or moved row
    // can shift the draws that follow it.
    for (const GarrisonRule& rule : GARRISONS) {
        if (rule.Campaign != world.Campaign || !IsOneOf(rule.Holder, EITHER, location.Team) || !rule.Applies(location))
            continue;
        garrison.Divisions += rule.Divisions.Draw(world.random);
        garrison.Squadrons += rule.Squadrons.Draw(world.random);
        garrison.TaskForces += rule.TaskForces.Draw(world.random);
    }
    return garrison;
}

// Twice in Korea an army was caught unprepared: the South's in June 1950, and the UN's that November.
void ApplySurprise(World& world) {
    const bool invasionOfTheSouth = IsOneOf(world.Campaign, "Korea1950", "EastAsia1950");
    for (Division& division : world.uman.dvn) {
        if (invasionOfTheSouth && division.Nationality == SOUTH_KOREA) {
            // Far below the 25 to 35 that a newly made division usually gets.
            division.Entrenchment = static_cast<float>(world.random.IntInclusive(0, 9));
            division.Morale = 70;
        } else if (world.Campaign == "ChineseIntervention" && division.Team == ALLIED) {
            division.Entrenchment = 0;
            division.Morale = 75;
        }
    }
}

Garrison SandboxGarrison(Random& random, const Location& location, const SandboxSettings::ForceLevels& levels) {
    const int forMetropolis = location.Size > 60 ? 1 : 0;
    // Level 1 adds nothing to the draw, level 2 adds 1, level 3 adds 3 and level 4 adds 5, as 1.7
    // for each further level is cut to a whole number. At level 3, a front place of size 70 gets 3
    // + 1 + 1 = 5 on top of the draw. Level 0 returns early, so that neither the draw nor the
    // bonuses give units to a side that should have none.
    const auto landOrAir = [&](int level) {
        if (level == 0) return 0;
        return random.Int(0, 2) + Truncate((level - 1) * 1.7f) + (IsFront(location) ? 1 : 0) + forMetropolis;
    };
    // Fleets grow by one for each level and get no bonus for the front.
    const auto sea = [&](int level) { return level == 0 ? 0 : random.Int(0, 2) + level - 1 + forMetropolis; };
    return {landOrAir(levels.Army), landOrAir(levels.Air), sea(levels.Sea)};
}

}  // namespace

void PopulateCampaign(World& world) {
    MeasureLandDepth(world.lman);
    for (Division* division : world.uman.StartDivision) world.uman.AddDivision(*division);
    for (Squadron* squadron : world.uman.StartSquadron) world.uman.AddSquadron(*squadron);
    for (TaskForce* taskForce : world.uman.StartTaskForce) AddTaskForce(world, *taskForce);

    for (Location& location : world.lman) {
        if (location.Ocean) continue;
        // An occupied place gets generic troops, because its own nationality is not that of the
        // side holding it.
        Raise(world, location, CampaignGarrison(world, location),
              location.IsOccupied() ? GENERIC : location.Nationality);
    }
    // Has to follow the garrisons and the starting units, since it changes the divisions found in
    // the unit table.
    ApplySurprise(world);
    ResetIntelLevels(world);
}

void PopulateSandbox(World& world, const SandboxSettings& sandbox) {
    MeasureLandDepth(world.lman);
    world.uman.ResetWarships();
    for (Location& location : world.lman) {
        // LevelsOf takes every side but AXIS for ALLIED, so places without a side must be dropped
        // before it is asked.
        if (location.Ocean || location.Team == NO_SIDE || (!NearFront(location) && !IsCity(location))) continue;
        Raise(world, location, SandboxGarrison(world.random, location, sandbox.LevelsOf(location.Team)), GENERIC);
    }
    ResetIntelLevels(world);
}

void SetTerritoryIntel(LocationManager& map) {
    for (Location& location : map) location.IntelLevel = {};
    AddTerritoryIntel(map);
}

void AddTerritoryIntel(LocationManager& map) {
    // NO_SIDE is -1 and must not be used as an index into the levels.
    const auto isHeld = [](const Location& location) { return !location.Ocean && location.Team != NO_SIDE; };
    for (Location& location : map) {
        if (isHeld(location)) location.IntelLevel[location.Team] = FULL_INTEL;
    }
    // Needs its own pass: the one above assigns, and would wipe out what neighbours had already
    // added. The additions pile up, so after a reset an enemy place that borders three of a side's
    // places stands at 6, just above INTEL_IDENTIFIED, while two give only 4. Calling this again
    // without clearing adds them once more.
    for (const Location& location : map) {
        if (!isHeld(location)) continue;
        for (Location* neighbour : location.LandRoute) neighbour->IntelLevel[location.Team] += INTEL_FROM_PRESENCE;
    }
}

void ResetIntelLevels(World& world) {
    LOG_INFO("Resetting intel levels");
    SetTerritoryIntel(world.lman);
    // Each division counts by itself, so three in one place add 6. Squadrons add nothing.
    for (const Division& division : world.uman.dvn) division.Location->IntelLevel[division.Team] += INTEL_FROM_PRESENCE;
    for (const TaskForce& taskForce : world.uman.tf)
        taskForce.Location->IntelLevel[taskForce.Team] += INTEL_FROM_PRESENCE;
}

}  // namespace varnholt
