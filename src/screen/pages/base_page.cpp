/*
 * Builds the info page of one location as a list of passages. Facts about its holder and size come
 * first, except at sea, then terrain, weather and convoys, then a passage for each side with
 * forces there. The facts are half a row wide, so their number decides whether the last one is
 * widened before the forces are added.
 */
#include "screen/pages/base_page.h"

#include <fmt/core.h>

#include "base/text.h"
#include "screen/units/flags.h"
#include "world/localisation.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

// The name's text must not be empty, since its first letter is raised in place.
Passage Fact(TextId name, std::string value) {
    QString heading = QString::fromStdString(GetString(name));
    heading.front() = heading.front().toUpper();
    return {.Heading = heading.toStdString(), .Body = std::move(value), .Half = true};
}

// Gives nothing when industry is not dynamic or the locations have no size in total, and Holding
// then leaves the line out. Outside the sandbox, size 5 gives 2.5. In the sandbox, size 10 of a
// total of 100 with industry set to 200 gives (0.2 + 0.25) * 200 = 90.
std::optional<float> IndustrialCapacity(const GameLogic& game, const Location& base) {
    if (!game.DynamicIndustry) return std::nullopt;
    const auto size = static_cast<float>(base.EffectiveBaseSize());
    const SandboxSettings& sandbox = game.start.Sandbox;
    if (!sandbox.SandboxEnabled) return size * 0.5f;

    float totalSize = 0;
    for (const Location& location : game.lman) totalSize += static_cast<float>(location.Size);
    if (totalSize <= 0) return std::nullopt;
    const int industry = base.Team == AXIS ? sandbox.AxisIndustry : sandbox.AlliedIndustry;
    return (2 * size / totalSize + 0.25f) * static_cast<float>(industry);
}

Page Holding(const GameLogic& game, const Location& base) {
    const std::string damage =
        base.Damage > 0 ? fmt::format(" ({}% {})", Grouped(base.Damage), GetString(TEXT_DAMAGED)) : "";
    Passage holder = Fact(TEXT_CONTROLLED_BY, game.teams.GetName(base.Team));
    holder.Team = base.Team;

    Page page{Fact(TEXT_BASE_SIZE, fmt::format("{}{}", base.Size, damage)), holder};
    if (const auto capacity = IndustrialCapacity(game, base))
        page.push_back(Fact(TEXT_CURRENT_INDUSTRIAL_CAPACITY, Grouped(*capacity)));
    return page;
}

std::string TerrainWords(const Location& base) {
    const std::string name{base.Terrain->Name};
    const QString lowered = QString::fromStdString(name).toLower();
    // An inland place, open sea or an island keeps its plain name; elsewhere "Forest" would become
    // "Coastal forest". The test for "island" runs on the lowered name, so capitals do not matter.
    const bool coastal = !base.LandLocked && !base.Ocean && !lowered.contains("island");
    const std::string snow = base.SnowCovered && !base.Ocean ? " (" + GetString(TEXT_SNOW_COVERED) + ")" : "";
    return (coastal ? "Coastal " + lowered.toStdString() : name) + snow;
}

// Each bound belongs to the higher word: 60 is high, 59.9 moderate.
TextId TrafficWord(float traffic) {
    if (traffic >= 80) return TEXT_VERY_HIGH;
    if (traffic >= 60) return TEXT_HIGH;
    if (traffic >= 40) return TEXT_MODERATE;
    return traffic >= 20 ? TEXT_LOW : TEXT_VERY_LOW;
}

Page Surroundings(const Location& base) {
    Page page{
        Fact(TEXT_LOCAL_TERRAIN, TerrainWords(base)),
        Fact(TEXT_WEATHER, fmt::format("{}, {}°C", base.GetWeatherQualityDescription(), Grouped(base.Temperature)))};
    if (base.LandLocked) return page;
    // The figure is that of the side holding the place, whoever is viewing.
    const float traffic = base.MerchantTraffic[base.Team];
    page.push_back(
        Fact(TEXT_MERCHANT_CONVOY_FREQUENCY, fmt::format("{} ({})", GetString(TrafficWord(traffic)), traffic)));
    return page;
}

}  // namespace

Page BasePage(const GameLogic& game, const Location& base, Side viewer) {
    Page page = base.Ocean ? Page{} : Holding(game, base);
    Append(page, Surroundings(base));
    // An odd fact out fills its row.
    page.back().Half = page.size() % 2 == 0;

    const PerSide<ForcesAtBase> forces = CountForces(game, base);
    for (const Side side : SIDES) {
        if (!forces[side].Any()) continue;
        // Viewers see their own side in full, the other only as far as their intelligence at this
        // base reaches.
        page.push_back({.Heading = game.teams.GetName(side) + " " + GetString(TEXT_FORCES_PRESENT) + ":",
                        .Body = DescribeForces(forces[side], side == viewer ? FULL_INTEL : base.IntelLevel[viewer]),
                        .Team = side,
                        .Illustration = SideFlagFile(game, side)});
    }
    return page;
}

}  // namespace varnholt
