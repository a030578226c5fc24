/*
 * Works out how much supply each side can bring to each place, then feeds or starves the divisions
 * there. Blockades are found first because they close ports to both sources and sea links. Each
 * side then gets its own SupplyNetwork, which resets that side's throughput and spreads it outward
 * until nothing improves. Feeding comes last, as it reads the finished throughput.
 */
#include "turn/upkeep/supply.h"

#include <utility>

namespace varnholt {
namespace {

constexpr int MAX_PASSES = 1000;
constexpr float SEA_LINK_SHARE = 0.5f;
constexpr float SUPPLY_USED_PER_TURN = 1000;
// With less than this a division's morale breaks.
constexpr float STARVATION_SUPPLY = 100;

// A fleet that has just fled a battle closes no port.
PerLocation<bool> FindBlockades(const GameLogic& game) {
    PerLocation<bool> blockaded(game.lman);
    for (const TaskForce& taskForce : game.uman.tf) {
        const bool hostile = taskForce.Team != taskForce.Location->Team;
        // Entries are only ever set to true, so one hostile fleet that stands its ground is
        // enough, in whatever order the fleets come.
        if (hostile && !game.TaskForceFleeing[taskForce.Index]) blockaded[*taskForce.Location] = true;
    }
    return blockaded;
}

// One side's supply, as it flows from its sources over its roads and between its ports.
class SupplyNetwork {
public:
    // Keeps references to the world and the blockades, which must outlive the network. The ports
    // are gathered once, so ownership must not change before Trace.
    SupplyNetwork(World& world, const PerLocation<bool>& blockaded, Side side)
        : world_(world), blockaded_(blockaded), side_(side) {
        for (Location& location : world.lman) {
            if (IsOpenHarbour(location) && location.SupplyType == SUPPLY_PORT) ports_.push_back(&location);
        }
    }

    void Trace() {
        for (Location& location : world_.lman) Seed(location);
        // The flag starts true to let the first pass run, and is cleared as each pass begins. A
        // pass that delivers nothing ends the search. Each network is meant for one Trace, since
        // the flag is left false.
        for (int pass = 0; pass < MAX_PASSES && std::exchange(changed_, false); ++pass) {
            for (const Location& location : world_.lman) SpreadFrom(location);
        }
    }

private:
    bool IsOpenHarbour(const Location& location) const {
        return location.Team == side_ && location.SupplyType != SUPPLY_NONE && !location.LandLocked &&
               !blockaded_[location];
    }

    bool IsSource(const Location& location) const {
        const bool shippedIn = location.SupplyType == SUPPLY_PORT && world_.victory.OffMapSupply;
        // A blockade cuts off what a port receives from off the map, but not a place that is
        // itself a source.
        return location.Team == side_ && (location.SupplyType == SUPPLY_SOURCE || (shippedIn && !blockaded_[location]));
    }

    void Seed(Location& location) const {
        const bool source = IsSource(location);
        location.SupplyThroughput[side_] = source ? 1 : 0;
        location.SupplyLineStr[side_] = source ? location.Name : "No supply line";
    }

    // Supply reaches troops who have pushed into an enemy's place, but goes no further from there.
    void SpreadFrom(const Location& depot) {
        const float supply = depot.SupplyThroughput[side_];
        if (depot.Team != side_ || supply <= 0) return;
        for (Location* neighbour : depot.LandRoute) Deliver(depot, *neighbour, supply, " - ");
        // A source on the coast can ship supply out too, though only places of type SUPPLY_PORT
        // are in the list that receives it.
        if (!IsOpenHarbour(depot)) return;
        // A crossing halves supply and roads keep it whole: a source at 1 gives a port 0.5, and
        // the places inland of that port 0.5 as well.
        for (Location* port : ports_) Deliver(depot, *port, supply * SEA_LINK_SHARE, " (port) - ");
    }

    void Deliver(const Location& from, Location& to, float supply, const char* link) {
        // Only a strict gain is accepted. This stops supply from circling between neighbours, and
        // on a tie the first route found is kept.
        if (to.SupplyThroughput[side_] >= supply) return;
        to.SupplyThroughput[side_] = supply;
        // A source A that ships to port B, with C inland, gives C the text "A (port) - B - C".
        to.SupplyLineStr[side_] = from.SupplyLineStr[side_] + link + to.Name;
        changed_ = true;
    }

    World& world_;
    const PerLocation<bool>& blockaded_;
    Side side_;
    std::vector<Location*> ports_;
    bool changed_ = true;
};

void Feed(Division& division) {
    // Any throughput above zero fills the division completely; how much there is makes no
    // difference.
    if (division.Location->SupplyThroughput[division.Team] > 0) {
        division.Supply = MAX_SUPPLY;
    } else if (!division.Location->Ocean && !division.Type->InfiniteSupply) {
        division.Supply = std::max(division.Supply - SUPPLY_USED_PER_TURN, 0.0f);
    }
    // Applies to divisions at sea as well. Without a supply line, 1050 falls to 50 and morale goes
    // to zero.
    if (division.Supply < STARVATION_SUPPLY) division.Morale = 0;
    division.AboardShips = false;
}

}  // namespace

void UpdateSupplyLines(GameLogic& game, bool subtractSupplyUsage) {
    const PerLocation<bool> blockaded = FindBlockades(game);
    for (const Side side : SIDES) SupplyNetwork(game, blockaded, side).Trace();
    if (!subtractSupplyUsage) return;
    for (Division& division : game.uman.dvn) Feed(division);
}

}  // namespace varnholt
