#include "screen/units/flags.h"

#include <nlohmann/json.hpp>

#include "base/calendar.h"
#include "base/files.h"
#include "base/numbers.h"
#include "platform/folders.h"

namespace varnholt {
namespace {

using nlohmann::json;

const json& FlagIndex() {
    static const json index = json::parse(ReadFile(AssetFolder() / "art/flags/index.json").value_or("{}"));
    return index;
}

std::string FlownAt(const json& flag, int date) {
    const auto later = flag.find("Later");
    const bool changed = later != flag.end() && date >= DateInt(later->at("Month"), later->at("Year"));
    return (changed ? *later : flag).at("File");
}

std::string FileName(Nation nation, int date) {
    for (const json& flag : FlagIndex().at("Flags")) {
        if (flag.at("Nation") == ToInt(nation)) return FlownAt(flag, date);
    }
    return FlagIndex().at("Fallback");
}

}  // namespace

QString FlagFile(Nation nation, int date) {
    return QString::fromStdString("art/flags/" + FileName(nation, date));
}

QString SideFlagFile(const World& world, Side side) {
    const Nation named = side == AXIS ? world.teams.AxisTeamNation : world.teams.AlliedTeamNation;
    if (ToInt(named) >= 0) return FlagFile(named, world.DateStatic);
    return side == AXIS ? FlagFile(COMMUNIST_REBELS, world.DateStatic) : "art/flags/united_nations.svg";
}

}  // namespace varnholt
