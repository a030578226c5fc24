/*
 * Makes divisions and works out how they grow, suffer, fight and consume. The makers have the
 * world create a division, then fill it either from a type, at a random part of its establishment,
 * or from details given in full. Afterwards the other methods change its ratings and numbers in
 * place, or derive combat and supply values from them, its type and the ground where it stands.
 */
#include "world/units/division.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "world/equipment/qjm.h"
#include "world/localisation.h"
#include "world/units/type_draw.h"
#include "world/world.h"

namespace varnholt {
namespace {

// At this industry score replacements arrive at the full rate.
constexpr float FULL_REPLACEMENT_INDUSTRY = 1200;

float Vary(Random& random, float experience) {
    return experience + static_cast<float>(random.IntInclusive(-1, 1));
}

float UsualEntrenchment(Random& random) {
    return random.Real(25, 35);
}

int PartOf(Random& random, int establishment, float leastShare) {
    // Rounds down, so a small establishment can come out as nothing: 3 tanks at a share of 0.3 are
    // none.
    return FloorToInt(random.Real(leastShare, 1) * static_cast<float>(establishment));
}

// Adds as many of those offered as the establishment has room for, and returns how many that was.
int TopUp(int& present, float offered, int establishment) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. A division above its establishment therefore gains nothing and loses nothing.
    // Fractions are dropped, so an offer of 2.9 adds 2.
    const int added = std::clamp(Truncate(offered), 0, std::max(0, establishment - present));
    present += added;
    return added;
}

}  // namespace

void Division::SetRandomType(World& world, int date) {
    date = std::max(date, 0);
    std::vector<const DivisionType*> candidates;
    for (const DivisionType& type : world.tables.Divisions) {
        // Guerrillas rise by themselves, except in Malaya, where they are the whole army.
        const bool recruited = !type.Guerilla || Nationality == MALAYAN_NLA;
        if (type.Nationality == Nationality && type.InService(date) && recruited) candidates.push_back(&type);
    }
    // The fallback takes the first entry of the table, which must therefore not be empty.
    if (candidates.empty()) {
        LOG_ERROR("Failed to find division type - date is {}, nation is {}", date, ToInt(Nationality));
        InitialiseDivision(world.random, world.tables.Divisions.front());
        return;
    }
    InitialiseDivision(world.random, DrawByRarity(world.random, candidates, [&] { return world.random.Real(0, 100); }));
}

void Division::InitialiseDivision(Random& random, const DivisionType& type) {
    // Only the address is kept, so the type must outlive the division.
    Type = &type;
    Strength = PartOf(random, type.MaxStrength, 0.3f);
    Armour = PartOf(random, type.MaxArmour, 0.3f);
    Guns = PartOf(random, type.MaxGuns, 0.4f);
    Experience = Vary(random, type.StartExperience);
    SetRandomName(random, type);
    // Must follow the naming, as the word comes from the type's name. The flag is only ever set
    // here, never cleared.
    if (Name.find("Garrison") != std::string::npos) AIStatic = true;
}

void Division::SetRandomName(Random& random, const DivisionType& type) {
    // Nothing checks for duplicates, so two divisions can bear the same name.
    Name = fmt::format("{} {}", Int2Ordinal(random.IntInclusive(1, 39)), type.Name);
}

int Division::Reinforce(Random& random, int baseSize, int teamIndustryScore) {
    const auto base = static_cast<float>(baseSize);
    // A side without industry still gets a fifth of the full rate. A score of 600 gives 0.2 + 0.8
    // * 0.5 = 0.6, and anything above 1200 gives no more than 1.
    const float industry =
        0.2f + 0.8f * std::clamp(static_cast<float>(teamIndustryScore) / FULL_REPLACEMENT_INDUSTRY, 0.0f, 1.0f);
    // Each call draws afresh, so men, armour and guns vary independently. The base size is already
    // included, and the line for men multiplies by it again: doubling the base offers four times
    // the men but twice the armour and guns.
    const auto draft = [&] { return random.Real(0.5f, 1) * Nations::ReinforcementRate(Nationality) * base; };

    const int men = TopUp(Strength, industry * (draft() * base * 30 * 1.2f * 0.03f), Type->MaxStrength);
    const int armour = TopUp(Armour, industry * (draft() * 0.5f * 30 * 0.6f * 0.03f), Type->MaxArmour);
    const int guns = TopUp(Guns, industry * (draft() * 30 * 0.5f * 0.03f), Type->MaxGuns);
    // Morale rises even when the division was full and took no replacements.
    AddMorale(0.35f * base);
    // Charges for what was really added, with the first 300 points free. For 100 men, 3 tanks and
    // 4 guns that is (100 + 300 + 120 - 300) / 5 = 44.
    return std::max(0, (men + 100 * armour + 30 * guns - 300) / 5);
}

void Division::AddMorale(float change) {
    Morale = std::clamp(Morale + change, 0.0f, MAX_RATING);
}

void Division::AddExperience(float change) {
    Experience = std::min(Experience + change, MAX_RATING);
}

void Division::AddEntrenchment(Random& random, int days) {
    // Each day adds its own draw, so ten days bring between 3 and 10. The cap is applied once at
    // the end.
    for (int day = 0; day < days; ++day) Entrenchment += random.Real(0.3f, 1);
    Entrenchment = std::min(Entrenchment, MAX_RATING);
}

float Division::MoraleLossFromCasualties(int casualties, float impactFactor) {
    if (Strength <= 0) {
        Morale = 0;
        return 0;
    }
    // The extra 1000 softens the blow to small units. A hundred casualties at a factor of 0.14
    // give a shock of 14 to a division of 9,000 men and 70 to one of 1,000. Experience of 75
    // halves the shock, and a mobility factor of 1 leaves it as it is.
    const float shock = static_cast<float>(casualties) * impactFactor * 10000 / static_cast<float>(Strength + 1000);
    const float loss = shock * (1 - Experience / 150) * (Location->GetMobilityFactor() + 1) * 0.5f;
    const float held = Morale;
    AddMorale(-loss);
    // Morale stops at 0, so a larger loss is reported only as far as there was morale to lose.
    return std::min(loss, held);
}

float Division::ExperienceFactor() const {
    return QJM::ExperienceFactor(Experience);
}

float Division::MoraleFactor() const {
    return QJM::MoraleFactor(Morale);
}

float Division::EntrenchmentFactor() const {
    return QJM::EntrenchmentFactor(Entrenchment);
}

float Division::GetAV(int date) const {
    // With nothing left to fight with, the value is 0 without asking for the ground or the
    // vehicle.
    if (2 * Strength + 200 * Guns + 400 * Armour == 0) return 0;
    const TerrainFactors& ground = Location->Ground();
    // A gun weighs as much as 100 men before terrain, so 10,000 men and 50 guns make 20,000 +
    // 10,000. Armour counts by the lethality of the date's vehicle. Entrenchment plays no part in
    // this value.
    const float infantry = 2 * static_cast<float>(Strength) * ground.InfantryEffectiveness;
    const float artillery = 200 * static_cast<float>(Guns) * ground.GunEffectiveness;
    const float armour = Type->GetVehicle(date).OLI * static_cast<float>(Armour) * ground.ArmourEffectiveness;
    return (infantry + artillery + armour) * ExperienceFactor() * MoraleFactor() *
           Nations::EquipmentFactor(Nationality);
}

float Division::GetNewAV() const {
    float value = 0;
    for (const auto& [proportion, weapon] : Type->Equipment) {
        // Rounds to whole weapons: a proportion of 0.05 among 10,000 men is 500. Armour, guns,
        // terrain and morale are left out.
        value += std::nearbyint(proportion * static_cast<float>(Strength)) * weapon->GetOLI();
    }
    return value;
}

float Division::GetBaseSupplyConsumption(float timeIncrement) const {
    // 10,000 men, 50 tanks and 50 guns use 150 + 9 + 4 = 163 for each unit of time, so 326 for an
    // increment of 2.
    return (0.015f * Strength + 0.18f * Armour + 0.08f * Guns) * timeIncrement;
}

float Division::GetMovementSupplyConsumption(int date) const {
    if (Order == nullptr) return 0;
    const float load = 0.005f * Strength + 0.04f * Type->GetVehicle(date).Weight * Armour;
    // Measures between the order's two ends and does not add up the legs of its path. Guns add no
    // load. 10,000 men without armour who move a distance of 100 use 50 * 100 * 0.002 = 10.
    return load * CalculateDistanceBetween(*Order->Origin, *Order->Location) * 0.002f;
}

std::string Division::GetExperienceString(float experience, bool showRaw) {
    const RatingWord words[] = {{80, "Elite"},   {60, "Veteran"}, {40, "Hardened"},
                                {20, "Regular"}, {8, "Militia"},  {0, "Civilian"}};
    return RatingString(experience, showRaw, words);
}

std::string Division::GetMoraleString(float morale, bool showRaw) {
    const RatingWord words[] = {{80, GetString(TEXT_EXCELLENT)}, {60, GetString(TEXT_HIGH)},
                                {45, GetString(TEXT_AVERAGE)},   {25, GetString(TEXT_LOW)},
                                {8, GetString(TEXT_VERY_LOW)},   {0, GetString(TEXT_TERRIBLE)}};
    return RatingString(morale, showRaw, words);
}

Division& MakeDivision(World& world, Location& location, Nation nation) {
    // A division cannot be built without a type, so the first one in the table stands in until the
    // draw replaces it.
    Division& division = world.uman.NewDivision(location, nation, world.tables.Divisions.front());
    division.SetRandomType(world, world.DateStatic);
    division.Entrenchment = UsualEntrenchment(world.random);
    return division;
}

Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionType& type) {
    Division& division = world.uman.NewDivision(location, nation, type);
    division.InitialiseDivision(world.random, type);
    division.Entrenchment = UsualEntrenchment(world.random);
    return division;
}

namespace {

// Takes strength, name and AIStatic as given, with no random share and no look at the name. The
// details may be temporary, but the type they refer to must live on, because the division points
// to it.
Division& MakeDetailed(World& world, Location& location, Nation nation, const DivisionDetails& details,
                       float experience, float entrenchment) {
    Division& division = world.uman.NewDivision(location, nation, details.Type);
    division.Name = details.Name;
    division.Strength = details.Strength;
    division.Armour = details.Armour;
    division.Guns = details.Guns;
    division.AIStatic = details.AIStatic;
    division.Entrenchment = entrenchment;
    division.Experience = Vary(world.random, experience);
    return division;
}

}  // namespace

Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details) {
    return MakeDetailed(world, location, nation, details, details.Type.StartExperience,
                        UsualEntrenchment(world.random));
}

Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details,
                       float experience) {
    // A wider range than usual, so these divisions can start much less dug in.
    return MakeDetailed(world, location, nation, details, experience, world.random.Real(10, 35));
}

Division& MakeDivision(World& world, Location& location, Nation nation, const DivisionDetails& details, int experience,
                       float entrenchment) {
    // The entrenchment is used exactly as given, while the experience still varies by a point.
    return MakeDetailed(world, location, nation, details, static_cast<float>(experience), entrenchment);
}

}  // namespace varnholt
