/*
 * Gives the computer player's task forces their orders in a fixed series of passes, from refitting
 * carriers and covering exposed troops to bombardment and plain redeployment. The fleets are
 * listed once, with their guns and air wing capacity, and after the refit each pass draws on those
 * whose unit still has no order. Earlier passes therefore have first claim, and changing their
 * sequence changes the priorities. Targets are found either by walking the coasts and ocean zones
 * by rank or by a limited number of random draws, so a pass may well find nothing.
 */
#include <cmath>

#include "ai/phases.h"
#include "base/log.h"

namespace varnholt {
namespace {

// A carrier group goes home when its squadrons average fewer aircraft than a number drawn from this range.
constexpr int FEWEST_AIRCRAFT_TO_STAY = 3;
constexpr int MOST_AIRCRAFT_TO_REFIT = 4;
constexpr int FLEETS_PER_EXPOSED_BEACH = 3;
// A fleet with nothing to guard where it is counts as so many kilometres nearer to a port in need.
constexpr float UNEMPLOYED_HEAD_START = 2000;
// A carrier group with fewer guns than this prefers to strike from afar.
constexpr float GUN_POWER_TO_CLOSE_IN = 3000;

// One in so many.
constexpr int HARASSMENT_ODDS = 25;
constexpr int FIRE_SUPPORT_ODDS = 3;
constexpr int CONSORT_STAYS_ODDS = 8;
// In percent.
constexpr int STAND_OFF_CHANCE = 60;
constexpr int ESCORT_CHANCE = 20;
constexpr int RAID_CHANCE = 30;
constexpr int HUNT_CHANCE = 40;
constexpr int WITHDRAWAL_CHANCE = 60;

constexpr int SEARCH_DRAWS = 30;
constexpr int REDEPLOYMENT_DRAWS = 10;
// The cost of a fleet that is not to be sent.
constexpr float UNSUITABLE = 999999;

// A task force, with the sums over its ships that are asked for again and again.
struct Fleet {
    // Read from the unit each time, whereas the sums below are fixed when the fleet is listed.
    Location& Station() const { return *Unit->Location; }

    TaskForce* Unit;
    float GunPower;
    int AirWingCapacity;
};

using Picker = Location* (Rankings::*)(Random&) const;

class NavalOrders {
public:
    explicit NavalOrders(Plan& plan)
        : plan_(plan), waters_(Where(plan.RankedLocation, [](const Location* place) { return !place->LandLocked; })) {
        // Cheapest hands out pointers into this list, so it must not grow or shrink once the
        // passes have begun.
        for (TaskForce* unit : plan.TaskForces)
            fleets_.push_back({unit, unit->TotalGunPower(), unit->AirWingCapacity()});
    }

    // With room for 4 squadrons and 14 aircraft aboard the average is 3.5: the group stays if 3 is
    // drawn and heads for port if 4 is. An average below 3 sends it home in any case, and one of 4
    // or more never does.
    void RefitCarriers() {
        const std::vector<int> aircraft = AircraftAboard();
        Location* dockyard = LargestPort();
        for (const Fleet& fleet : fleets_) {
            // Also keeps the division below from dividing by zero.
            if (fleet.AirWingCapacity <= 0) continue;
            const float average =
                static_cast<float>(aircraft[fleet.Unit->Index]) / static_cast<float>(fleet.AirWingCapacity);
            LOG_INFO("{} has avg aircraft per sqn of {}", fleet.Unit->Name, average);
            const int wanted = plan_.game.random.IntInclusive(FEWEST_AIRCRAFT_TO_STAY, MOST_AIRCRAFT_TO_REFIT);
            if (average < static_cast<float>(wanted)) Sail(fleet, dockyard);
        }
    }

    // Looks for places where our troops face enemy ships without any of ours. Distance counts
    // against guns one for one: a fleet of 4,000 at 900 km costs -3,100 and goes before one of
    // 1,000 at 100 km, which costs -900.
    void CoverExposedTroops() {
        for (Location* beach : waters_) {
            if (plan_.OwnStrength(*beach) <= 0 || plan_.EnemyNavalPower[*beach] <= 0) continue;
            if (plan_.OwnNavalPower[*beach] != 0) continue;
            const auto cost = [&](const Fleet& fleet) { return plan_.Distance(*fleet.Unit, *beach) - fleet.GunPower; };
            for (int sent = 0; sent < FLEETS_PER_EXPOSED_BEACH; ++sent) SendSpareFleet(*beach, cost);
        }
    }

    // Sends at most one fleet to each place short of naval power, and prefers one that fits the
    // gap. With an excess of -3,000, a fleet of 3,500 guns at 800 km costs 500 + 800 = 1,300, or
    // -700 if it has neither a held station nor troops to look after.
    void GuardPorts() {
        for (Location* port : waters_) {
            const float excess = plan_.ExcessNavalPower[*port];
            if (excess >= 0) continue;
            SendSpareFleet(*port, [&](const Fleet& fleet) {
                const bool unemployed = !plan_.Holds(fleet.Station()) && plan_.OwnStrength(fleet.Station()) == 0;
                return std::abs(fleet.GunPower + excess) + plan_.Distance(*fleet.Unit, *port) -
                       (unemployed ? UNEMPLOYED_HEAD_START : 0);
            });
        }
    }

    void BombardCoasts() {
        for (Location* coast : waters_) {
            if (!CallsForBombardment(*coast) || plan_.MistakeMade()) continue;
            const Fleet* fleet = Cheapest(*coast, [&](const Fleet& candidate) {
                // The negative sign makes the strongest fleet the cheapest. A fleet that is not
                // free costs exactly the limit, which Cheapest never accepts.
                return FreeToBombard(candidate, *coast) ? -candidate.GunPower : UNSUITABLE;
            });
            if (fleet != nullptr) Bombard(*fleet, *coast);
        }
    }

    // Unlike BombardCoasts, this starts from the fleet and takes the first suitable coast drawn,
    // without comparing guns or values.
    void RaidAttackedCoasts() {
        for (const Fleet& fleet : IdleFleets()) {
            if (!plan_.Chance(RAID_CHANCE) || plan_.MistakeMade()) continue;
            Location* coast = Search(&Rankings::GetRandomEnemyBase, [&](const Location& place) {
                return plan_.UnderAttack(place) && CanReach(fleet, place);
            });
            if (coast != nullptr) plan_.AddOrderIfPossible(*fleet.Unit, *coast, ORDER_BOMBARD);
        }
    }

    void HuntIntruders() {
        for (const Fleet& fleet : IdleFleets()) {
            if (!plan_.Chance(HUNT_CHANCE) || plan_.MistakeMade()) continue;
            Sail(fleet, Search(&Rankings::GetRandomFriendlyOrOceanBase, [&](const Location& place) {
                     // The picker also yields ocean zones and places not ours, hence the test that
                     // we hold the place.
                     return plan_.Holds(place) && plan_.EnemyNavalPower[place] > 0 && CanReach(fleet, place);
                 }));
        }
    }

    // The refuge is drawn blindly. A fleet that cannot get there stays and fires.
    void WithdrawFromHostileShores() {
        for (const Fleet& fleet : IdleFleets()) {
            if (plan_.Holds(fleet.Station()) || plan_.EnemyStrength(fleet.Station()) <= 0) continue;
            if (plan_.Chance(WITHDRAWAL_CHANCE)) Sail(fleet, plan_.GetRandomFriendlyBase(plan_.game.random));
        }
    }

    // Has to come after the withdrawal, which would otherwise find these fleets already under
    // orders.
    void FireInPlace() {
        for (const Fleet& fleet : IdleFleets()) {
            if (plan_.EnemyStrength(fleet.Station()) <= 0) continue;
            plan_.AddOrderIfPossible(*fleet.Unit, fleet.Station(), ORDER_BOMBARD);
        }
    }

    void Redeploy() {
        for (const Fleet& fleet : IdleFleets()) {
            if (!plan_.MistakeMade()) Sail(fleet, DrawBetterStation(fleet));
        }
    }

private:
    // Copies taken at the moment of the call: a fleet that gets orders while a caller loops stays
    // in that caller's list. The copies have other addresses than the entries in fleets_, so
    // fleets are told apart by their Unit.
    std::vector<Fleet> IdleFleets() const {
        return Where(fleets_, [](const Fleet& fleet) { return fleet.Unit->Order == nullptr; });
    }

    bool CanReach(const Fleet& fleet, const Location& place) const {
        return AITaskforceCanMove(plan_.game, *fleet.Unit, place);
    }

    // Null is ignored.
    void Sail(const Fleet& fleet, Location* destination) {
        if (destination != nullptr) plan_.AddOrderIfPossible(*fleet.Unit, *destination, ORDER_MOVE_SEA);
    }

    // Among the idle fleets that can get there.
    template <typename Cost>
    const Fleet* Cheapest(const Location& destination, Cost costOf) const {
        // Null when no idle fleet costs less than the limit or none of those can get there. Reach
        // is tested only for a fleet that would become the best, and ties keep the earlier one.
        const Fleet* best = nullptr;
        float lowest = UNSUITABLE;
        for (const Fleet& fleet : fleets_) {
            if (fleet.Unit->Order != nullptr) continue;
            const float cost = costOf(fleet);
            if (cost >= lowest || !CanReach(fleet, destination)) continue;
            best = &fleet;
            lowest = cost;
        }
        return best;
    }

    template <typename Cost>
    void SendSpareFleet(Location& destination, Cost costOf) {
        const Fleet* fleet = Cheapest(destination, [&](const Fleet& candidate) {
            // The station must keep a surplus after the fleet has gone: with an excess of 5,000, a
            // fleet of 4,000 may leave, but with exactly 4,000 it stays.
            return plan_.ExcessNavalPower[candidate.Station()] > candidate.GunPower ? costOf(candidate) : UNSUITABLE;
        });
        if (fleet != nullptr) Sail(*fleet, &destination);
    }

    // The first of some random places that suits.
    template <typename Test>
    Location* Search(Picker pick, Test suits) {
        // Draws may repeat, so a suitable place can be missed even when there is one. A null draw
        // is passed over and still uses up a try.
        for (int draw = 0; draw < SEARCH_DRAWS; ++draw) {
            Location* place = (plan_.*pick)(plan_.game.random);
            if (place != nullptr && suits(*place)) return place;
        }
        return nullptr;
    }

    // By the slot of their task force.
    std::vector<int> AircraftAboard() const {
        const UnitManager& units = plan_.game.uman;
        // Sized by the extent of the slots, not by the number of task forces, because Index is
        // used directly as the subscript.
        std::vector<int> aircraft(units.tf.Extent());
        for (const Squadron& squadron : units.sqn) {
            // Squadrons ashore, and those on a carrier outside any task force, are not counted.
            const TaskForce* host = squadron.Carrier != nullptr ? squadron.Carrier->TaskForce : nullptr;
            if (host != nullptr && units.tf.Holds(*host)) aircraft[host->Index] += squadron.Strength;
        }
        return aircraft;
    }

    Location* LargestPort() const {
        const auto ports = Where(
            waters_, [this](const Location* place) { return plan_.Holds(*place) && place->EffectiveBaseSize() > 0; });
        // The empty case must be caught first, since the maximum of an empty range is undefined.
        // Among equal ports the one of higher rank is taken.
        return ports.empty() ? nullptr : std::ranges::max(ports, {}, &Location::EffectiveBaseSize);
    }

    // War and sufficient involvement come first; a coast under attack then qualifies at once. Not
    // const, because the remaining cases draw lots.
    bool CallsForBombardment(const Location& coast) {
        const bool atWar = plan_.game.DiplomaticStatus.InWar(coast.Nationality);
        if (!atWar || plan_.Level(coast.Nationality) < DIPLOMACY_FULL_TACTICAL) return false;
        if (plan_.UnderAttack(coast) || (!plan_.Holds(coast) && plan_.OneIn(HARASSMENT_ODDS))) return true;
        const int own = plan_.OwnStrength(coast);
        const int enemy = plan_.EnemyStrength(coast);
        // Where both sides have troops, fire support comes one time in three. If ours are
        // outnumbered a coin gives a second chance, which raises it to 1/3 + 2/3 * 1/2 = 2/3.
        return own > 0 && enemy > 0 && (plan_.OneIn(FIRE_SUPPORT_ODDS) || (own < enemy && plan_.Coin()));
    }

    // A fleet off an enemy coast leaves it only for a better one.
    bool FreeToBombard(const Fleet& fleet, const Location& coast) const {
        const Location& station = fleet.Station();
        // A fleet already at the coast is left out; if enemy troops are there and it stays idle,
        // FireInPlace gives it its order.
        return fleet.GunPower > 0 && &station != &coast &&
               plan_.Level(fleet.Unit->Nationality) >= DIPLOMACY_FULL_TACTICAL &&
               (plan_.Holds(station) || plan_.LocationValue[station] < plan_.LocationValue[coast]);
    }

    // A carrier group does not go itself: it sends others, carriers above all.
    void Bombard(const Fleet& fleet, Location& coast) {
        plan_.ExcessNavalPower[fleet.Station()] -= fleet.GunPower;
        // Without an air wing the fleet simply takes the order itself, and its guns are moved from
        // the station's balance to the coast's.
        if (fleet.AirWingCapacity < 1) {
            plan_.ExcessNavalPower[coast] += fleet.GunPower;
            plan_.AddOrderIfPossible(*fleet.Unit, coast, ORDER_BOMBARD);
            return;
        }
        Location& position = StrikePosition(fleet, coast);
        for (const Fleet& other : IdleFleets()) {
            // The leading group gets no order here and so stays idle: it may be chosen again for
            // another coast or taken up by a later pass.
            if (other.Unit == fleet.Unit || !JoinsStrike(other, fleet)) continue;
            plan_.AddOrderIfPossible(*other.Unit, position, ORDER_BOMBARD);
        }
    }

    // Weakly armed carriers try for a held place within carrier range of the coast in 60 cases out
    // of 100. If none turns up in the draws, the strike goes to the coast itself.
    Location& StrikePosition(const Fleet& carriers, Location& coast) {
        if (carriers.GunPower >= GUN_POWER_TO_CLOSE_IN || !plan_.Chance(STAND_OFF_CHANCE)) return coast;
        Location* offshore = Search(&Rankings::GetRandomFriendlyOrOceanBase, [&](const Location& place) {
            return plan_.Holds(place) && plan_.game.lman.DistanceBetween(place, coast) < CARRIER_TRAVEL_RANGE;
        });
        return offshore != nullptr ? *offshore : coast;
    }

    // Another carrier group joins one time in four, or 15 times in 32 (1/2 * 15/16) if it shares
    // the leader's station. For fleets without aircraft the escort chance cuts this to a fifth: 5
    // percent, or about 9 from the same station.
    bool JoinsStrike(const Fleet& fleet, const Fleet& carriers) {
        if (!plan_.Coin() || (fleet.AirWingCapacity <= 0 && !plan_.Chance(ESCORT_CHANCE))) return false;
        return plan_.Coin() || (&fleet.Station() == &carriers.Station() && !plan_.OneIn(CONSORT_STAYS_ODDS));
    }

    // Fleets follow the troops. A station from which the enemy is out of reach is worth nothing.
    Location* DrawBetterStation(const Fleet& fleet) {
        Location* best = nullptr;
        // Starting from 0 when the enemy is out of reach lets any place of positive value with our
        // troops win, even one worth less than the present station.
        float worth = plan_.InNavalRange[fleet.Station()] ? plan_.LocationValue[fleet.Station()] : 0;
        for (int draw = 0; draw < REDEPLOYMENT_DRAWS; ++draw) {
            Location& place = *plan_.game.random.Pick(plan_.RankedLocation);
            if (plan_.LocationValue[place] <= worth || plan_.OwnStrength(place) <= 0) continue;
            // Only a place that would be an improvement gets this far, so the reach of the fleet
            // is not worked out for the others.
            if (!CanReach(fleet, place) || !plan_.MaySend(*fleet.Unit, place)) continue;
            best = &place;
            worth = plan_.LocationValue[place];
        }
        return best;
    }

    Plan& plan_;
    std::vector<Location*> waters_;  // Coasts and ocean zones, by rank.
    std::vector<Fleet> fleets_;
};

}  // namespace

void PlanNavalOrders(Plan& plan) {
    NavalOrders navy(plan);
    navy.RefitCarriers();
    navy.CoverExposedTroops();
    navy.GuardPorts();
    navy.BombardCoasts();
    navy.RaidAttackedCoasts();
    navy.HuntIntruders();
    // These fleets are still idle off enemy-held shores; what does not sail now is left to fire
    // or, failing that, to redeploy.
    navy.WithdrawFromHostileShores();
    navy.FireInPlace();
    navy.Redeploy();
}

}  // namespace varnholt
