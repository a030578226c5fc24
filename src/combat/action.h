#pragma once

#include <span>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "base/numbers.h"
#include "combat/losses.h"

namespace varnholt::combat {

// Something that one side does at one place. Losses are booked through it, in the casualty counters and in the place's
// report at once, so that the two cannot disagree.
struct Action {
    Action(GameLogic& logic, Location& where, Side actor, LogCategory logCategory)
        : game(logic),
          random(logic.random),
          place(where),
          report(logic.LocationAAR[where]),
          side(actor),
          category(logCategory) {}
    // Where the unit is now.
    Action(GameLogic& logic, const Unit& actor, LogCategory logCategory)
        : Action(logic, *actor.Location, actor.Team, logCategory) {}

    // The adjectives of the two sides.
    std::string Own() const { return game.teams.GetDescriptor(side); }
    std::string Enemy() const { return game.teams.GetDescriptor(OtherTeam(side)); }
    bool OnOwnGround() const { return place.Team == side; }

    template <typename... Args>
    void Log(fmt::format_string<Args...> line, Args&&... args) const {
        report.AddLogLine(fmt::format(line, std::forward<Args>(args)...), category);
    }
    template <typename... Args>
    void Summarise(fmt::format_string<Args...> line, Args&&... args) const {
        report.HistoryString.push_back(fmt::format(line, std::forward<Args>(args)...));
    }
    void LogCasualties(std::string_view event, const GroundLosses& losses, float moraleLoss) const;

    void Book(Division& division, const GroundLosses& losses) const;
    // Books losses that also shake the division, and returns the morale that it lost.
    float Inflict(Division& division, const GroundLosses& losses, float moraleImpact) const;
    void BookAircraft(Squadron& squadron, int aircraft) const;
    // Of a ship that has just sunk. The log gets its name with one of the endings.
    void BookSinking(const Ship& ship, std::span<const std::string_view> endings) const;
    void DamageIndustry(Side victim, int points) const;
    // Puts the division into the battle replay with these losses. Before they are booked, so that the replay shows it
    // as it stood when it was hit and never with fewer men than it lost.
    void ShowHit(const Division& division, DivisionRole role, const GroundLosses& losses) const;

    GameLogic& game;
    Random& random;
    Location& place;
    AAR& report;
    Side side;
    LogCategory category;
};

// How a division that moves there by that order shows in the battle replay of its destination.
DivisionRole ArrivalRole(OrderType move, const Location& destination);

// "UN forces", "UN aircraft": unlike a side's adjective, these are the same in every campaign.
std::string ForcesText(Side side);
std::string AircraftText(Side side);

// None for an aircraft or ship without a loadout.
inline std::span<const Loadout::Store> StoresOf(const std::optional<Loadout>& loadout) {
    if (!loadout) return {};
    return loadout->Stores;
}

template <typename T>
std::vector<T*> EnemiesOf(Side side, const std::vector<T*>& units) {
    std::vector<T*> enemies;
    for (T* unit : units) {
        if (unit->Team != side) enemies.push_back(unit);
    }
    return enemies;
}

// The table's orders of these types in slot order, without those whose unit has been taken out of play.
template <typename... Types>
std::vector<const Order*> LiveOrders(const GameLogic& game, Types... types) {
    std::vector<const Order*> orders;
    for (const Order& order : game.order) {
        if (IsOneOf(order.Type, types...) && game.uman.InPlay(*order.Unit)) orders.push_back(&order);
    }
    return orders;
}

inline Division& DivisionOf(const Order& groundOrder) {
    return static_cast<Division&>(*groundOrder.Unit);
}

}  // namespace varnholt::combat
