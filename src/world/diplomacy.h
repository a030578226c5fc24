#pragma once

#include <string>

#include "world/nations.h"
#include "world/order.h"

namespace varnholt {

// How far a nation takes part in the war, on the side that it belongs to.
enum class DiplomacyLevel {
    DIPLOMACY_NEUTRAL,
    DIPLOMACY_LIMITED,
    DIPLOMACY_LAND_WAR,
    DIPLOMACY_FULL_TACTICAL,
    DIPLOMACY_FULL_STRATEGIC,
    DIPLOMACY_NUCLEAR
};
using enum DiplomacyLevel;
constexpr int DIPLOMACY_STATUS_COUNT = 6;

// The level of every nation. Any id may be asked for or set; those of no nation hold nothing.
class DiplomacyTable {
public:
    // Ground that belongs to no nation restricts nothing.
    DiplomacyLevel GetDiplomaticStatus(Nation nation) const {
        return IsNation(nation) ? levels_[nation] : DIPLOMACY_NUCLEAR;
    }
    bool InWar(Nation nation) const { return IsNation(nation) && levels_[nation] > DIPLOMACY_LIMITED; }

    void Set(Nation nation, DiplomacyLevel level) {
        if (IsNation(nation)) levels_[nation] = level;
    }
    void SetAll(DiplomacyLevel level) { levels_.Values.fill(level); }

    // In the order of the nation ids.
    auto begin() const { return levels_.begin(); }
    auto end() const { return levels_.end(); }

    bool operator==(const DiplomacyTable&) const = default;

private:
    EnumArray<Nation, DiplomacyLevel, NATION_COUNT> levels_;
};

// "engaged in open war against the UN".
std::string GetDiplomaticDescription(DiplomacyLevel level, Side side, const Teams& teams);

// The level that an order implies for the nations it touches.
DiplomacyLevel GetDiplomacyStateAfterOrder(Nation targetNation, Nation initiatingNation, OrderType orderType,
                                           bool frontlineBase, const Location& location);

}  // namespace varnholt
