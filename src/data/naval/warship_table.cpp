/*
 * Builds the program's single list of warship types from the rows that the navies' tables supply.
 * The first call of WarshipTable constructs Warships, which turns each row into figures,
 * spelled-out ship names and an optional missile loadout, then sorts the result. After that the
 * list stays unchanged and callers read it through a span.
 */
#include <algorithm>
#include <deque>

#include "data/naval/warship_rows.h"
#include "data/tables.h"

namespace varnholt {
namespace {

using namespace naval;

// clang-format off
constexpr WarshipRow PLACEHOLDER[] = {
    {0, "GenericShip", DESTROYER, 20, 1200, 32, "2x4\"", 0, 0, 100, 0, ANY, 0, NEVER_WITHDRAWN, 100, 0, 160,
        {"Default Ship"}},
};
// clang-format on

bool IsSubmarine(HullClass hull) {
    // A hull class missing from this test gets Submarine = false in FiguresOf, so a new kind of
    // submarine must be added here too.
    return hull == SUBMARINE || hull == GUIDED_MISSILE_SUB || hull == NUCLEAR_ATTACK_SUB || hull == NUCLEAR_MISSILE_SUB;
}

WarshipFigures FiguresOf(const WarshipRow& row, Nation nation) {
    return {.Name = row.Name,
            .Team = SideOfRow(nation),
            .Nationality = nation,
            .Class = row.Class,
            .Speed = row.Speed,
            .Tonnage = row.Tonnage,
            .GunPower = row.GunPower,
            .ArmamentDescription = row.Armament,
            .Torpedo = row.Torpedo,
            .AA = row.AA,
            .ASW = row.ASW,
            .Submarine = IsSubmarine(row.Class),
            .SquadronCapacity = row.SquadronCapacity,
            .IntroDate = row.IntroDate,
            .OutroDate = row.OutroDate,
            .Crew = row.Crew,
            .AircraftType = static_cast<int>(row.Aircraft),
            .NuclearCapable = row.Class == NUCLEAR_MISSILE_SUB,
            .CIWS = row.CIWS,
            .NoiseLevel = row.NoiseLevel};
}

// A row without missiles gives no loadout at all, not an empty one. Otherwise the two vectors run
// in parallel: quantities[i] belongs to munitions[i].
std::optional<Loadout> LoadoutOf(const WarshipRow& row) {
    if (std::empty(row.Loadout)) return std::nullopt;
    std::vector<const Munition*> munitions;
    std::vector<int> quantities;
    for (const Missiles& missiles : row.Loadout) {
        munitions.push_back(GetMunition(MunitionTable(), missiles.Munition));
        quantities.push_back(missiles.Quantity);
    }
    return Loadout(munitions, quantities);
}

class Warships {
public:
    Warships() {
        Add({GENERIC, PLACEHOLDER});
        for (const auto navies : {AMERICAN_NAVIES, ASIAN_NAVIES, COMMONWEALTH_NAVIES, EUROPEAN_NAVIES, SOVIET_NAVIES}) {
            for (const Navy& navy : navies) Add(navy);
        }
        // Rows arrive navy by navy, so sorting waits until all are in. It moves the classes but
        // not the strings in hullNumbers_, so the views of those names still hold.
        std::ranges::sort(classes_, {}, &WarshipType::DictionaryIndex);
    }

    std::span<const WarshipType> Classes() const { return classes_; }

private:
    void Add(const Navy& navy) {
        for (const WarshipRow& row : navy.Classes) {
            classes_.emplace_back(row.Row, FiguresOf(row, navy.Nationality), SpellOutNames(row), LoadoutOf(row));
        }
    }

    std::vector<std::string_view> SpellOutNames(const WarshipRow& row) {
        std::vector<std::string_view> names;
        for (const ShipName& name : row.ShipNames) {
            if (!name.IsRun()) {
                names.push_back(name.Text);
                continue;
            }
            // Both ends count: {"S-", 80, 293} gives 293 - 80 + 1 = 214 names. Numbers are not
            // padded with zeros.
            for (int number = name.First; number <= name.Last; ++number) {
                names.push_back(hullNumbers_.emplace_back(name.Text + std::to_string(number)));
            }
        }
        return names;
    }

    // The classes only view their names. A deque keeps the generated ones in place as it grows.
    std::deque<std::string> hullNumbers_;
    std::vector<WarshipType> classes_;
};

}  // namespace

std::span<const WarshipType> WarshipTable() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid between calls.
    static const Warships warships;
    return warships.Classes();
}

}  // namespace varnholt
