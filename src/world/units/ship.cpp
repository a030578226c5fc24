/*
 * Makes warships, names them, and keeps their damage, experience and place in a task force. A new
 * ship gets its name before it exists, by comparison with the ships already listed. Sinking takes
 * a ship out of its task force's list but leaves its pointer to the task force, which the display
 * name still reads.
 */
#include "world/units/ship.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include <fmt/core.h>

#include "base/numbers.h"
#include "world/world.h"

namespace varnholt {
namespace {

std::string_view UnusedName(World& world, const WarshipType& type) {
    constexpr int MAX_DRAWS = 100;
    // A class that serves in several navies has a row for each, under one name.
    std::vector<std::string_view> taken;
    for (const Ship* ship : world.uman.Ships) {
        if (ship->Type->Name == type.Name) taken.push_back(ship->Name);
    }
    if (type.ShipNames.empty()) return {};
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        const std::string_view name = world.random.Pick(type.ShipNames);
        if (!Contains(taken, name)) return name;
    }
    // With all names taken, or after 100 unlucky draws, a name may repeat.
    return world.random.Pick(type.ShipNames);
}

// "USS Valley Forge" is Valley Forge to her task force: a navy's prefix is a word of capitals before the name.
std::string_view WithoutPrefix(std::string_view name) {
    constexpr std::size_t SHORTEST_PREFIX = 2;
    const std::size_t space = name.find(' ');
    // One letter before the space is no prefix, and a name without a space has none to drop.
    if (space == std::string_view::npos || space < SHORTEST_PREFIX) return name;
    const bool capitals =
        std::ranges::all_of(name.substr(0, space), [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    return capitals ? name.substr(space + 1) : name;
}

// What a task force's name adds to the ship's that it begins with: ", TF 77" of "Valley Forge, TF 77". None where it
// begins otherwise.
std::optional<std::string_view> AddedToShipName(std::string_view taskForce, std::string_view ship) {
    for (const std::string_view name : {ship, WithoutPrefix(ship)}) {
        if (!taskForce.starts_with(name)) continue;
        const std::string_view rest = taskForce.substr(name.size());
        // The name must end at a word's edge, so "Sydney" does not match "Sydneyside". Equal names
        // give an empty rest, which is still a match, unlike nullopt.
        if (rest.empty() || rest.front() == ',' || rest.front() == ' ') return rest;
    }
    return std::nullopt;
}

}  // namespace

bool Ship::ApplyDamage(float damage) {
    // A ship already sunk reports false, so each sinking is reported once.
    if (IsSunk()) return false;
    Damage += damage;
    // This shortens the list, so a caller that walks `TaskForce->Ships` while dealing damage must
    // allow for it.
    if (IsSunk() && TaskForce != nullptr) std::erase(TaskForce->Ships, this);
    return IsSunk();
}

void Ship::AddExperience(float change) {
    Experience = std::clamp(Experience + change, 0.0f, MAX_RATING);
}

// Warships only, summed over the hull classes; flak and merchant kills are kept apart.
int Ship::TotalKills() const {
    return std::accumulate(ShipKills.begin(), ShipKills.end(), 0);
}

std::string Ship::FullName() const {
    return fmt::format("{} ({})", Name, WarshipType::ClassString(Type->Class));
}

std::string Ship::WithTaskForce(std::string_view open, std::string_view close) const {
    if (TaskForce == nullptr) return Name;
    if (const auto added = AddedToShipName(TaskForce->Name, Name)) return Name + std::string(*added);
    return fmt::format("{}{}{}{}", Name, open, TaskForce->Name, close);
}

std::string Ship::GetHitLocation(Random& random) const {
    const auto locations = Type->HitLocations();
    return std::string(random.Pick(locations));
}

Ship& MakeShip(World& world, const WarshipType& type, TaskForce* taskForce) {
    return MakeShip(world, type, taskForce, std::string(UnusedName(world, type)), USUAL_EXPERIENCE);
}

Ship& MakeShip(World& world, const WarshipType& type, TaskForce* taskForce, std::string name, float experience) {
    Ship& ship = world.uman.NewShip(type, taskForce);
    ship.Name = std::move(name);
    // Zero is a real experience and is kept; only a negative one draws between 15 and 25.
    ship.Experience = experience < 0 ? world.random.Real(15, 25) : experience;
    return ship;
}

std::span<Ship*> ShuffleShipList(Random& random, std::span<Ship*> ships) {
    // Each place swaps with itself or a later one, the upper bound being left out. Three ships
    // give 3 * 2 * 1 = 6 equally likely outcomes; drawing from the whole list each time would
    // favour some orders.
    for (int i = 0; i < Count(ships); ++i) std::swap(ships[i], ships[random.Int(i, Count(ships))]);
    return ships;
}

}  // namespace varnholt
