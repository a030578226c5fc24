/*
 * Builds a blank mission draft and keeps its map extent, dates and arrivals consistent while it is
 * edited. The constructor loads the editor's map, includes the locations around the first one and
 * sets a start and a deadline. Later changes of the start go through `UpdateDate`, which passes
 * the deadline on to `SetDeadline`, and both read `DateStatic`, so the start must be set first.
 * Arrival months lie in a map of their own and are read against the current start.
 */
#include "editor/model/mission_draft.h"

#include <fmt/core.h>

#include "data/tables.h"
#include "save/save_file.h"
#include "save/save_limits.h"
#include "turn/upkeep/weather.h"

namespace varnholt {
namespace {

constexpr std::array ADJECTIVES{
    "Cold",     "Swift", "Fast",    "Iron",  "Bronze", "Titanium", "Steel", "Lead",    "Broken",  "Decisive",
    "Powerful", "Hot",   "Red",     "Blue",  "Green",  "Black",    "Wild",  "Western", "Eastern", "Southern",
    "Northern", "Close", "Distant", "Agile", "Strong", "Nimble",   "Prime", "Fierce",  "Mighty",  "Active"};
constexpr std::array NOUNS{"Fire",      "Hand",    "Wing",      "Tiger",  "Sea",     "Ocean",   "Jungle",  "Mountain",
                           "Blaze",     "Force",   "Lion",      "Jaguar", "Snake",   "Eagle",   "Sword",   "Axe",
                           "Shield",    "Blade",   "Armor",     "Fleet",  "Saviour", "Archer",  "Claw",    "Hawk",
                           "Swordsman", "Bayonet", "Spirit",    "Canyon", "Wind",    "Warrior", "Oak",     "Cedar",
                           "Wave",      "Storm",   "Lightning", "Smoke",  "Ashes",   "Jackal",  "Vulture", "Shark"};
constexpr int NUMBERED_NAME_CHANCE = 30;
constexpr int NAME_NUMBERS = 200;

}  // namespace

// The order matters: `locationEnabled` and `MapCentre` are built on the locations that
// `SetScenario` brings, `UpdateMapBounds` uses both, and `UpdateDate` compares the new start with
// a `VictoryTimeout` that must already be set.
MissionDraft::MissionDraft(const Theatre& theatre, Random& generator)
    : World(BuiltInTables(), generator), Name(GenerateRandomMissionName(generator)) {
    SetScenario(theatre.LoadScenario(EDITOR_MAP));
    DiplomaticStatus.SetAll(DIPLOMACY_FULL_STRATEGIC);
    locationEnabled = PerLocation<bool>(lman);
    MapCentre = &lman[0];
    UpdateMapBounds();
    victory.VictoryTimeout = DateInt(12, MinYear);
    UpdateDate(DateInt(1, MinYear));
}

std::vector<const Location*> MissionDraft::IncludedLocations() const {
    std::vector<const Location*> included;
    for (const Location& location : lman) {
        if (Includes(location)) included.push_back(&location);
    }
    return included;
}

void MissionDraft::UpdateMapBounds() {
    for (Location& location : lman) {
        // The comparison is strict: with a radius of 1000, a location at exactly 1000 stays out.
        // `EstimateExtent` rounds its radius up past the farthest location for this reason.
        locationEnabled[location] = lman.DistanceBetween(*MapCentre, location) < MapRadius;
        location.Temperature = location.AverageTemperature;
    }
}

void MissionDraft::UpdateDate(int month) {
    SetDate(IntToDate(month));
    // A start that overtakes the deadline leaves a year to fight in, not a single turn.
    SetDeadline(victory.VictoryTimeout > month ? victory.VictoryTimeout : month + 12);
    UpdateWeather();
}

void MissionDraft::UpdateWeather() {
    DrawWeather(*this, static_cast<float>(MonthOfIndex(DateStatic) - 1), 0);
}

void MissionDraft::SetDeadline(int month) {
    // The deadline is at least one month after the start, but `LATEST_MONTH` is applied last and
    // wins if the two conflict.
    victory.VictoryTimeout = std::min(std::max(month, DateStatic + 1), LATEST_MONTH);
    SetupYearOptions(YearOfIndex(DateStatic), YearOfIndex(victory.VictoryTimeout));
}

void MissionDraft::SetupYearOptions(int first, int last) {
    // The range only grows, so years once on offer stay on offer when the dates move back.
    MinYear = std::min(MinYear, first);
    MaxYear = std::max(MaxYear, last);
}

int MissionDraft::ArrivalOf(const Unit& unit) const {
    const auto* squadron = As<Squadron>(unit);
    const bool aboard = squadron != nullptr && squadron->Carrier != nullptr;
    // An air group aboard a ship is looked up under the ship's task force, and a month stored for
    // the group itself is ignored meanwhile. An arrival in the start month itself counts as
    // `IN_PLAY`.
    const auto found = arrivals_.find(aboard ? squadron->Carrier->TaskForce : &unit);
    return found != arrivals_.end() && found->second > DateStatic ? found->second : IN_PLAY;
}

std::string GenerateRandomMissionName(Random& random) {
    // Two statements fix the order of the draws. As arguments of one call they could be evaluated
    // in either order, and the same generator state could give different names.
    const char* adjective = random.Pick(ADJECTIVES);
    const char* noun = random.Pick(NOUNS);
    const std::string name = fmt::format("Operation {} {}", adjective, noun);
    return random.Chance(NUMBERED_NAME_CHANCE) ? fmt::format("{} {}", name, random.Int(0, NAME_NUMBERS)) : name;
}

}  // namespace varnholt
