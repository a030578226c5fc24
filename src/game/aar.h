#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/replay_records.h"
#include "world/world.h"

namespace varnholt {

enum class LogCategory {
    CATEGORY_INIT = -1,
    CATEGORY_CAP,
    CATEGORY_INTERCEPT,
    CATEGORY_STRIKE,
    CATEGORY_NAVALCOMBAT,
    CATEGORY_BOMBARD,
    CATEGORY_LANDING,
    CATEGORY_GROUNDCOMBAT,
    CATEGORY_ENDTURN,
    CATEGORY_NAVALINTERCEPT,
    CATEGORY_SAM,
};
using enum LogCategory;

struct GroundLosses {
    int Men = 0;  // Prisoners included.
    int Armour = 0;
    int Guns = 0;
    int Prisoners = 0;
};

// The after-action report of one location for one turn.
class AAR {
public:
    // Opens the log with the weather as it is now.
    AAR(const World& world, const Location& location);

    // A line of another category than the last follows an empty line. One that ends in no "." or ":" gets a full stop.
    void AddLogLine(std::string_view message, LogCategory category);
    const std::string& GetLog() const { return log_; }

    void AddLoss(Side side, const GroundLosses& losses);
    void AddLoss(Side side, const AircraftType& type, int quantity, bool uninteresting = false);
    // A ship counts once, however often it is reported.
    void AddLoss(const Ship& ship);
    void AddMerchantLoss(Side side, int ships, int tonnage);
    void AddDestroyedUnit(std::string_view name, Side side);

    // An indented line for each kind of loss; empty for a side that lost nothing.
    std::string TeamLosses(Side side) const;
    std::string ToString() const;

    // A squadron has one record for each role. Once it is recorded as lost it stays lost.
    void AddInvolvedSquadron(const Squadron& squadron, SquadronRole role, SquadronFate fate, const Location& base,
                             bool merchantAttack = false);
    void AddTransportSquadron(const Division& paratroops, SquadronFate fate, const Location& base);
    void AddTransportHeli(const Division& airmobile, SquadronFate fate, const Location& base);
    void AddInvolvedDivision(const Division& division, DivisionRole role);
    void AddInvolvedDivisionLosses(const Division& division, const GroundLosses& losses);
    void AddInvolvedTaskForce(const TaskForce& taskForce, const NavalActions& actions = {});
    void AddInvolvedTaskForceLosses(const Ship& ship, int taskForceIndex);

    PerSide<int> InfantryLosses;  // Prisoners included.
    PerSide<int> InfantryPOWs;
    PerSide<int> ArmourLosses;
    PerSide<int> GunLosses;
    PerSide<std::map<int, int>> AircraftLosses;  // By row of the aircraft table.
    PerSide<int> TotalAircraftLosses;
    PerSide<std::map<int, int>> ShipTypeLosses;  // By row of the warship table.
    PerSide<int> TotalShipLosses;
    std::vector<const Ship*> ShipLosses;
    PerSide<int> MerchantLosses;
    PerSide<int> MerchantTonnageLosses;
    PerSide<int> IndustryDamage;
    PerSide<std::string> UnitsDestroyed;
    EnumArray<Nation, bool, NATION_COUNT> NationInvolved;

    std::vector<ActionDisplaySquadron> InvolvedSquadron;
    std::vector<ActionDisplayDivision> InvolvedDivision;
    std::vector<ActionDisplayTaskForce> InvolvedTaskForce;

    bool Interesting = false;                // The review skips reports without it.
    std::vector<std::string> HistoryString;  // Short summaries of what happened.
    // The holder and the weather before the fighting began.
    Side DefendingTeam = ALLIED;
    float Temperature = 0;
    float Weather = 0;

private:
    void MarkInvolved(Nation nation);
    void AddTransports(const Division& troops, const AircraftType& type, SquadronRole role, SquadronFate fate,
                       const Location& base);
    std::string GroundLossLines(Side side) const;
    std::string AircraftLossLines(Side side) const;
    std::string ShipLossLines(Side side) const;

    const World* world_;
    std::string log_;
    LogCategory currentCategory_ = CATEGORY_CAP;
};

}  // namespace varnholt
