/*
 * Writes the opening of a battle's log: the terrain, then the strength and effectiveness of each
 * army, then any overcrowding. Each side's divisions are merged into one set of ratings, which are
 * turned into factors and multiplied into an overall figure. Nothing here changes a unit or feeds
 * the fighting, which works out its own values afresh each day. The men present must have been
 * counted into `ForcesPresent` beforehand.
 */
#include "base/text.h"
#include "combat/ground/battle.h"
#include "world/equipment/qjm.h"

namespace varnholt::combat {
namespace {

// Only the report speaks of it: in the fighting the defender's edge is a lower casualty rate.
constexpr float DEFENDER_POSTURE = 1.8f;

// One side's divisions together. The ratings are means, weighted by men.
struct Army {
    GroundLosses Size;
    float Morale = 0;
    float Experience = 0;
    float Entrenchment = 0;
    float Equipment = 0;
};

// Sums each rating times the men, then divides by all the men: 3,000 men at morale 60 and 1,000 at
// morale 20 give 200,000 / 4,000 = 50. The side must have men, or the division is by zero; battles
// are fought only where both sides do.
Army Muster(std::span<Division* const> divisions, Side side) {
    Army army;
    float allMen = 0;
    for (const Division* division : divisions) {
        if (division->Team != side) continue;
        const auto men = static_cast<float>(division->Strength);
        allMen += men;
        army.Size += Holdings(*division);
        army.Morale += division->Morale * men;
        army.Experience += division->Experience * men;
        army.Entrenchment += division->Entrenchment * men;
        // Already a factor, so it is averaged as it is, while the other three ratings become
        // factors after averaging.
        army.Equipment += Nations::EquipmentFactor(division->Nationality) * men;
    }
    for (float* rating : {&army.Morale, &army.Experience, &army.Entrenchment, &army.Equipment}) *rating /= allMen;
    return army;
}

void DescribeTerrain(const Action& assault) {
    const TerrainFactors& ground = assault.place.Ground();
    assault.Log("Terrain type: {}{}", assault.place.Terrain->Name, assault.place.SnowCovered ? " (snow covered)" : "");
    assault.Log("Terrain modifiers: \n\tInfantry: {}\n\tArmour: {}\n\tArtillery: {}\n\tDefences: {}",
                PercentChangeStr(ground.InfantryEffectiveness), PercentChangeStr(ground.ArmourEffectiveness),
                PercentChangeStr(ground.GunEffectiveness), PercentChangeStr(ground.Defence));
}

// The overall figure is the product of the five factors, so factors of 1.5, 0.8, 1, 1 and a
// defender's 1.8 make 2.16. The attacker's posture of 1 leaves the product unchanged.
void DescribeArmy(const Action& assault, Side side, const Army& army) {
    const bool defends = side == assault.place.Team;
    const std::pair<std::string_view, float> factors[] = {
        {"Morale", QJM::MoraleFactor(army.Morale)},
        {"Experience", QJM::ExperienceFactor(army.Experience)},
        {"Entrenchment", QJM::EntrenchmentFactor(army.Entrenchment)},
        {"Equipment", army.Equipment},
        {defends ? "Defender" : "Attacker", defends ? DEFENDER_POSTURE : 1},
    };
    const std::string adjective = assault.game.teams.GetDescriptor(side);
    assault.Log("{} forces: {}", adjective, LossText(army.Size));
    assault.Log("{} combat effectiveness:", adjective);
    float overall = 1;
    for (const auto& [name, factor] : factors) {
        assault.Log("\t{}: {}", name, PercentChangeStr(factor));
        overall *= factor;
    }
    assault.Log("    Overall: {}", PercentChangeStr(overall));
}

// Exactly at the threshold there is no warning. The count is that of the start of the phase,
// whereas the fighting recomputes the crowding from the men left each day.
void WarnOfOvercrowding(const Action& assault, Side side, int men) {
    if (men <= QJM::OVERCROWDING_THRESHOLD) return;
    assault.Log("{} forces are overcrowded; casualty rate increased by {}", assault.game.teams.GetDescriptor(side),
                PercentChangeStr(QJM::OvercrowdingFactor(men)));
}

}  // namespace

void DescribeBattlefield(const Action& assault, std::span<Division* const> divisions) {
    assault.Log("Ground combat in {}: {} assault", assault.place.Name, assault.Own());
    DescribeTerrain(assault);
    for (const Side side : SIDES) DescribeArmy(assault, side, Muster(divisions, side));
    for (const Side side : SIDES) WarnOfOvercrowding(assault, side, assault.game.ForcesPresent[assault.place][side]);
    assault.Log("{} forces begin the attack...", assault.Own());
}

}  // namespace varnholt::combat
