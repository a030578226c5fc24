/*
 * Finds flag pictures through an index read from the art/flags folder. A side's flag uses the same
 * lookup as a nation's whenever the campaign names a nation for that side.
 */
#include "screen/units/flags.h"

#include <QJsonArray>

#include "base/calendar.h"
#include "base/numbers.h"
#include "platform/asset_index.h"

namespace varnholt {
namespace {

QString FlownAt(const QJsonValue& flag, int date) {
    const QJsonValue later = flag["Later"];
    // The month of the change already counts as later. An entry without "Later" keeps its one file
    // for every date.
    const bool changed = later.isObject() && date >= DateInt(later["Month"].toInt(), later["Year"].toInt());
    return (changed ? later : flag)["File"].toString();
}

QString FileName(Nation nation, int date) {
    // Read on the first call and kept from then on.
    static const QJsonObject INDEX = ReadAssetIndex("art/flags");
    for (const QJsonValue flag : INDEX["Flags"].toArray()) {
        if (flag["Nation"] == ToInt(nation)) return FlownAt(flag, date);
    }
    return INDEX["Fallback"].toString();
}

}  // namespace

QString FlagFile(Nation nation, int date) {
    return "art/flags/" + FileName(nation, date);
}

QString SideFlagFile(const World& world, Side side) {
    const Nation named = side == AXIS ? world.teams.AxisTeamNation : world.teams.AlliedTeamNation;
    if (ToInt(named) >= 0) return FlagFile(named, world.DateStatic);
    return side == AXIS ? FlagFile(COMMUNIST_REBELS, world.DateStatic) : "art/flags/united_nations.svg";
}

}  // namespace varnholt
