/*
 * Builds squadrons and keeps their strength, experience and kills. The Make functions create a
 * squadron with the first aircraft row as a placeholder or with a given type; for the former,
 * SetRandomType filters the aircraft table, picks a type, and passes it on to set strength and
 * name. That step also resets experience to zero, so the starting experience has to be set after
 * it. Later growth goes through Reinforce, which blends new pilots into the average.
 */
#include "world/units/squadron.h"

#include "base/log.h"
#include "base/numbers.h"
#include "world/units/squadron_names.h"
#include "world/units/type_draw.h"
#include "world/world.h"

namespace varnholt {
namespace {

constexpr float REPLACEMENT_PILOT_EXPERIENCE = 22;
constexpr int CARRIER_PILOT_BONUS = 8;
constexpr int FALLBACK_CHANCE = 30;

// What a new squadron asks of an aircraft type.
struct TypeRequest {
    // Whether the nation has, or ever had, the type for this kind of squadron to fly.
    bool Obtainable(const AircraftType& type) const {
        // No test of service here, so withdrawn types pass. A carrier request lets land types
        // through as well; Suits and WillDo narrow that down.
        return type.Nationality == Nationality && type.IntroDate <= Date && (CarrierBased || !type.Naval) &&
               (AllowPrototypes || !type.Prototype);
    }

    // Expects a type that has passed Obtainable, and does not test nation or prototype again. An
    // attacker squadron takes any class but FIGHTER, transports aside.
    bool Suits(const AircraftType& type) const {
        const bool suitsKind =
            Kind == FIGHTER_SQUADRON ? type.IsFighter() : Kind == ANY_SQUADRON || type.Class != FIGHTER;
        return type.InService(Date) && type.Naval == CarrierBased && type.Class != TRANSPORT && SuitsBase(type) &&
               suitsKind;
    }

    bool SuitsBase(const AircraftType& type) const {
        if (Base.LandLocked && (type.Seaplane || type.Class == ANTI_SUBMARINE)) return false;
        const bool atHome = Base.HomeTerritory && Base.Nationality == type.Nationality;
        // At home only types meant for abroad are ruled out, and elsewhere only those meant for
        // home. A type with neither mark suits both.
        return type.DeploymentType != (atHome ? DEPLOYMENT_ABROAD : DEPLOYMENT_HOME);
    }

    // When nothing suits, a withdrawn type or one meant for another base will do.
    bool WillDo(const AircraftType& type) const {
        // Stricter than Suits for fighters: the class itself must be FIGHTER. The base, the
        // service dates and the ban on transports no longer count.
        const bool suitsKind = Kind == ANY_SQUADRON || (Kind == FIGHTER_SQUADRON) == (type.Class == FIGHTER);
        return Obtainable(type) && type.Naval == CarrierBased && suitsKind;
    }

    const Location& Base;
    Nation Nationality;
    int Date;
    bool CarrierBased;
    SquadronKind Kind;
    bool AllowPrototypes;
};

bool IsLastResort(const AircraftType& type) {
    return !IsOneOf(type.Class, TRANSPORT, ANTI_SUBMARINE) && !type.Seaplane;
}

float StartingExperience(Random& random) {
    return static_cast<float>(Nations::GetPilotStartingExperience(random));
}

}  // namespace

void Squadron::SetRandomType(World& world, int date, bool carrierBased, SquadronKind kind, bool allowPrototypes) {
    // Negative dates count as 0, so types introduced by then can still be had.
    const TypeRequest request{*Location, Nationality, std::max(date, 0), carrierBased, kind, allowPrototypes};
    const auto table = world.tables.Aircraft;

    std::vector<const AircraftType*> candidates;
    const AircraftType* lastResort = &table.front();
    for (const AircraftType& type : table) {
        if (!request.Obtainable(type)) continue;
        if (request.Suits(type)) candidates.push_back(&type);
        // Each eligible row replaces the one before it with a chance of 30 in 100, which favours
        // later rows. With three such rows the last is kept in 30% of cases, the second in 21%,
        // the first in 14.7%, and the table's first row stays in 34.3%.
        if (IsLastResort(type) && world.random.Chance(FALLBACK_CHANCE)) lastResort = &type;
    }

    if (!candidates.empty()) {
        const auto roll = [&] { return static_cast<float>(world.random.Int(0, 100)); };
        InitialiseSquadron(world, DrawByRarity(world.random, candidates, roll), carrierBased);
        return;
    }
    // Takes the first row that will do, in table order and without a draw.
    const auto standIn = std::ranges::find_if(table, [&](const AircraftType& type) { return request.WillDo(type); });
    const bool found = standIn != table.end();
    // A last resort need not be a naval type, so it is named as a land squadron even when a
    // carrier one was asked for.
    InitialiseSquadron(world, found ? *standIn : *lastResort, found && carrierBased);
}

void Squadron::InitialiseSquadron(World& world, const AircraftType& type, bool carrierBased) {
    Type = &type;
    // Not held to the type's maximum here. MakeCarrierSquadron cuts it at once, while a land
    // squadron keeps any excess until Reinforce.
    Strength = world.random.IntInclusive(12, 17);
    Experience = 0;
    SetRandomName(world, type, carrierBased);
}

void Squadron::SetRandomName(World& world, const AircraftType& type, bool carrierBased) {
    // Uses the world's date, not the date the type was drawn for.
    Name = RandomSquadronName(world.random, Nationality, type, carrierBased, world.DateStatic);
}

int Squadron::Reinforce(Random& random, int baseSize, int teamIndustryScore) {
    const float offered = baseSize * 0.14999999f * teamIndustryScore / 1000 * random.Real(0.5f, 1);
    // The room left can be negative: 17 aircraft of a type that allows 12 gives -5, whatever was
    // offered, and the squadron shrinks.
    const int added = std::min(Truncate(offered), Type->MaxSquadronSize - Strength);
    if (added > 0) {
        // New pilots count half: they learn from those who are there.
        const float veterans = Strength / (0.5f * added + Strength);
        // Must come before Strength changes. With 12 aircraft at experience 50 and 4 added,
        // veterans is 12 / 14, and the result is (50 * 12 + 22 * 2) / 14 = 46. A squadron with no
        // aircraft left starts again at 22.
        Experience = Experience * veterans + REPLACEMENT_PILOT_EXPERIENCE * (1 - veterans);
    }
    Strength += added;
    return added;
}

void Squadron::AddExperience(int change) {
    Experience = std::clamp(Experience + change, 0.0f, MAX_RATING);
}

void Squadron::AddKill(const AircraftType& victim) {
    ++TotalKills;
    ++TypeKills[victim.Class];
}

void Squadron::AddKill(const WarshipType& victim) {
    ++TotalShipKills;
    // A victim without a hull class counts in the total alone, so the total can exceed the sum of
    // the classes.
    if (victim.Class != NO_HULL) ++ShipKills[victim.Class];
}

float Squadron::AAStrength() const {
    // One point of armament weighs as much as ten of maneuverability: 12 aircraft with 4 and 30
    // give (40 + 30) * 12 = 840.
    return (Type->Armament * 10 + Type->Maneuverability) * Strength;
}

bool Squadron::InTaskForce(const TaskForce& taskForce) const {
    return Carrier != nullptr && Carrier->TaskForce == &taskForce;
}

float Squadron::GetFlakModifier() const {
    // A ceiling of 10000 gives 1 + 0.5 = 1.5, and 15000 or more gives the least, 0.5. Level
    // bombers then get half of that.
    const float lowFlying = std::max((15000 - Type->MaxAltitude) / 5000, 0.0f) + 0.5f;
    const float modifier = Type->Class == LEVEL_BOMBER ? lowFlying / 2 : lowFlying;
    LOG_INFO("FlakModifier for {} is {}", Type->Name, modifier);
    return modifier;
}

std::string Squadron::GetExperienceString(float experience, bool showRaw) {
    const RatingWord words[] = {{80, "Elite"},   {60, "Veteran"},      {45, "Hardened"},
                                {25, "Trained"}, {8, "Inexperienced"}, {0, "Green"}};
    return RatingString(experience, showRaw, words);
}

Squadron& MakeSquadron(World& world, Location& location, Nation nation, int date, bool allowPrototypes) {
    // The constructor needs a type, so the first row stands in until SetRandomType replaces it.
    Squadron& squadron = world.uman.NewSquadron(location, nation, world.tables.Aircraft.front());
    squadron.SetRandomType(world, date, false, ANY_SQUADRON, allowPrototypes);
    squadron.Experience = StartingExperience(world.random);
    return squadron;
}

Squadron& MakeSquadron(World& world, Location& location, Nation nation, const SquadronDetails& details) {
    constexpr float EXPERIENCE_BEFORE_ANY_DATE = 25;
    Squadron& squadron = world.uman.NewSquadron(location, nation, details.Type);
    squadron.Name = details.Name;
    squadron.Strength = details.Strength;
    squadron.Upgradeable = details.Upgradeable;
    squadron.Experience = details.Experience;
    if (details.Experience < 0) {
        squadron.Experience = world.DateStatic < 0 ? EXPERIENCE_BEFORE_ANY_DATE : StartingExperience(world.random);
    }
    return squadron;
}

Squadron& MakeCarrierSquadron(World& world, Location& location, Nation nation, int date, Ship& carrier,
                              SquadronKind kind, bool allowPrototypes) {
    Squadron& squadron = world.uman.NewSquadron(location, nation, world.tables.Aircraft.front());
    squadron.Carrier = &carrier;
    squadron.SetRandomType(world, date, true, kind, allowPrototypes);
    // The ship's own aircraft type replaces the draw once it has been introduced; a negative row
    // leaves the draw alone. The row is tested before it is used as an index.
    if (const int row = carrier.Type->AircraftType;
        row >= 0 && world.tables.Aircraft[row].IntroDate <= world.DateStatic) {
        squadron.Type = &world.tables.Aircraft[row];
    }
    // Comes after the last change of type, so that the limit is that of the aircraft really flown.
    squadron.Strength = std::min(squadron.Strength, squadron.Type->MaxSquadronSize);
    squadron.Experience = StartingExperience(world.random) + CARRIER_PILOT_BONUS;
    return squadron;
}

}  // namespace varnholt
