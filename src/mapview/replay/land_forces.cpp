/*
 * Works out which sprites stand for the divisions in a land battle. Muster adds the records up
 * into one Army for each side and derives a common scale from the men present. Compose then turns
 * the totals into sprites, with squads first, followed by vehicles, guns, trucks and horses. All
 * groups share one limit, so in a very large battle the later ones are the first to go short.
 * Compose moves its result out, so a Muster is good for one call.
 */
#include <algorithm>
#include <map>
#include <set>

#include "base/numbers.h"
#include "mapview/replay/script.h"

namespace varnholt {
namespace {

// What one sprite stands for in a small battle. The groups grow with the battle, up to five times.
constexpr float MEN_PER_SQUAD = 1500;
constexpr float VEHICLES_PER_SPRITE = 10;
constexpr float GUNS_PER_SPRITE = 25;
constexpr float SMALL_BATTLE_MEN = 40000;
constexpr float MAX_SCALE = 5;
constexpr int LEAST_MEN_WITH_TRANSPORT = 101;

constexpr PerSide<int> PLAIN_SQUAD{0, 5};
constexpr PerSide<int> GUN{2, 3};
constexpr PerSide<int> HORSES{69, 70};
constexpr PerSide<int> OLD_TRUCK{45, 44};
constexpr PerSide<int> NEW_TRUCK{47, 46};
constexpr PerSide<int> NEW_TRUCK_DATE{DateInt(3, 1960), DateInt(8, 1960)};

constexpr std::pair<Nation, int> NATIONAL_SQUADS[] = {
    {NORTH_VIETNAM, 28}, {KHMER_ROUGE, 28},          {PATHET_LAO, 28}, {COMMUNIST_CHINA, 6},
    {BRITAIN, 1},        {ANTI_COMMUNIST_REBELS, 1}, {JAPAN, 7},
};

struct Army {
    void Add(const ActionDisplayDivision& record, int dateInt) {
        Men.Add(record.Strength, record.Losses_Men);
        Guns.Add(record.Guns, record.Losses_Guns);
        // Divisions whose vehicles share a land template are counted together, even if their types
        // differ.
        Vehicles[record.Type->GetVehicle(dateInt).ActionDisplayIndex].Add(record.Armour, record.Losses_Armour);
        // Losses are left at 0 here because AddSquads deals them out from the side's total.
        MenOf[record.Nationality].Add(record.Strength, 0);
        EntrenchmentSum += record.Entrenchment;
        ++Divisions;
    }

    void AddTransport(const ActionDisplayDivision& record) {
        if (record.Strength < LEAST_MEN_WITH_TRANSPORT) return;
        // A division has one transport sprite, which is destroyed when more than half of its men
        // are lost: of 1000 men, 500 lost spare it and 501 do not.
        const int lost = record.Losses_Men > 0.5 * record.Strength ? 1 : 0;
        if (record.Type->MovementType == MOVEMENT_TRUCK) Trucks.Add(1, lost);
        if (record.Type->MovementType == MOVEMENT_HORSE) Horses.Add(1, lost);
    }

    Tally Men, Guns, Trucks, Horses;
    std::map<int, Tally> Vehicles;  // By land template.
    std::map<Nation, Tally> MenOf;
    float EntrenchmentSum = 0;
    int Divisions = 0;
};

// A nation without an entry of its own gets the plain squad of its side.
int SquadTemplate(Nation nation, Side side) {
    const auto* own = std::ranges::find(NATIONAL_SQUADS, nation, &std::pair<Nation, int>::first);
    return own != std::end(NATIONAL_SQUADS) ? own->second : PLAIN_SQUAD[side];
}

class Muster {
public:
    Muster(std::span<const ActionDisplayDivision> records, const Location& location, int dateInt)
        : location_{location}, dateInt_{dateInt} {
        // A division has a record for each part it played here, and its losses go into every one of them: it stands
        // once, as its first record has it, with the men it brought and all that it lost here.
        std::set<int> mustered;
        for (const ActionDisplayDivision& record : records) {
            if (!mustered.insert(record.Index).second) continue;
            armies_[record.Team].Add(record, dateInt);
            // At sea CalculateDisplayUnitCount suppresses the other groups, but transport does not
            // pass through it and has to be left out here.
            if (!location.Ocean) armies_[record.Team].AddTransport(record);
        }
        const int men = SaturatingAdd(armies_[AXIS].Men.Present, armies_[ALLIED].Men.Present);
        // With 100000 men the scale is 2.5, so a squad stands for 3750 men. It stays at 1 up to
        // 40000 men and at 5 from 200000.
        scale_ = std::clamp(static_cast<float>(men) / SMALL_BATTLE_MEN, 1.0f, MAX_SCALE);
    }

    LandForces Compose() {
        for (const Side side : SIDES) forces_.Men[side] = armies_[side].Men;
        forces_.Combat = armies_[AXIS].Men.Present > 0 && armies_[ALLIED].Men.Present > 0;
        for (const Side side : SIDES) forces_.Entrenchment[side] = Entrenchment(armies_[side]);
        for (const Side side : SIDES) AddSquads(side);
        AddVehicles();
        for (const Side side : SIDES)
            Add(LandGroup::Guns, side, GUN[side], Scaled(armies_[side].Guns, GUNS_PER_SPRITE));
        for (const Side side : SIDES) Add(LandGroup::Trucks, side, Truck(side), armies_[side].Trucks);
        for (const Side side : SIDES) Add(LandGroup::Horses, side, HORSES[side], armies_[side].Horses);
        return std::move(forces_);
    }

private:
    static float Entrenchment(const Army& army) {
        // A plain mean over the divisions, whatever their strength; a side without any gets 0
        // rather than a division by zero.
        return army.Divisions > 0 ? army.EntrenchmentSum / static_cast<float>(army.Divisions) : 0;
    }

    int Truck(Side side) const { return dateInt_ >= NEW_TRUCK_DATE[side] ? NEW_TRUCK[side] : OLD_TRUCK[side]; }

    Tally Scaled(Tally raw, float perSprite) const {
        const int group = FloorToInt(perSprite * scale_);
        // Both numbers are rounded in the same way, so even a small loss destroys one sprite. At
        // scale 1, 4000 men with 200 lost make 3 squads, one of them destroyed.
        return {CalculateDisplayUnitCount(raw.Present, group, location_),
                CalculateDisplayUnitCount(raw.Lost, group, location_)};
    }

    // The first sprites of a group are the ones destroyed.
    void Add(LandGroup group, Side side, int landTemplate, Tally sprites) {
        for (int i = 0; i < sprites.Present && Count(forces_.Sprites) < MAX_DISPLAY_UNITS; ++i) {
            forces_.Sprites.push_back({group, side, landTemplate, i < sprites.Lost});
        }
    }

    // Each nation gets its share of the side's squads, and what rounding leaves over is plain infantry.
    void AddSquads(Side side) {
        const Army& army = armies_[side];
        const Tally squads = Scaled(army.Men, MEN_PER_SQUAD);
        Tally left = squads;
        for (const auto& [nation, men] : army.MenOf) {
            // Men of an unknown nation, or of one that now belongs to the other side, are not
            // dropped: their share stays in what is left and appears as plain infantry.
            if (left.Present == 0 || nation < Nation{0} || Nations::GetTeam(nation) != side) continue;
            // Cannot divide by zero, since squads are left only if the side has men.
            const float share = static_cast<float>(men.Present) / static_cast<float>(army.Men.Present);
            // Rounding could hand out more squads than there are. Three equal nations sharing 5
            // squads would get 2 each, so the last is held to the 1 that remains.
            const int count = std::clamp(RoundToInt(share * static_cast<float>(squads.Present)), 0, left.Present);
            Add(LandGroup::Squads, side, SquadTemplate(nation, side), {count, left.Lost});
            // Losses fall on the first nations in the map's order. If 4 of 10 squads are lost and
            // the first nation has 3, all of those are destroyed and 1 loss passes on. Lost may
            // drop below zero, which destroys nothing further.
            left.Add(-count, -count);
        }
        Add(LandGroup::Squads, side, PLAIN_SQUAD[side], left);
    }

    void AddVehicles() {
        // The models of both sides are gathered first, so that the two sides' sprites of one model
        // follow each other.
        std::set<int> models;
        for (const Army& army : armies_) {
            for (const auto& [model, vehicles] : army.Vehicles) models.insert(model);
        }
        for (const int model : models) {
            for (const Side side : SIDES) {
                // A side without this model gets an empty tally from operator[], which yields no
                // sprites.
                Add(LandGroup::Vehicles, side, model, Scaled(armies_[side].Vehicles[model], VEHICLES_PER_SPRITE));
            }
        }
    }

    const Location& location_;
    int dateInt_;
    PerSide<Army> armies_;
    float scale_;
    LandForces forces_;
};

}  // namespace

// Sums stop at the limits of int instead of overflowing. Negative numbers are allowed, and
// AddSquads uses them to take squads away.
void Tally::Add(int present, int lost) {
    Present = SaturatingAdd(Present, present);
    Lost = SaturatingAdd(Lost, lost);
}

// Counts destroyed sprites as well as intact ones, but not those that the limit kept out.
int LandForces::Number(LandGroup group, Side side) const {
    const auto belongs = [&](const LandSprite& sprite) { return sprite.Group == group && sprite.Team == side; };
    return static_cast<int>(std::ranges::count_if(Sprites, belongs));
}

int CalculateDisplayUnitCount(int raw, int groupsize, const Location& location) {
    // Any positive number shows at least one sprite, and a full group already starts the next:
    // with groups of 1500, 1 man gives 1 and 1500 men give 2. The group size must not be 0.
    return raw <= 0 || location.Ocean ? 0 : raw / groupsize + 1;
}

LandForces ComposeLandForces(std::span<const ActionDisplayDivision> records, const Location& location, int dateInt) {
    return Muster{records, location, dateInt}.Compose();
}

}  // namespace varnholt
