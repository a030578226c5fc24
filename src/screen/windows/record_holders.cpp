/*
 * Finds the unit that leads in each of a fixed set of records and makes a card for it. Each record
 * is a table row with a title, a mark to beat, a function that scores a candidate and one that
 * words the feat. AddRecords walks a table, HolderOf picks the leader, and the CardOf overload for
 * that kind of unit supplies the description, to which title and feat are added. A new record
 * therefore needs only a new row. The file also words a squadron's name and place for other
 * callers.
 */
#include "screen/windows/record_holders.h"

#include <limits>

#include <fmt/core.h>

#include "base/text.h"
#include "screen/units/flags.h"
#include "screen/units/unit_text.h"
#include "screen/windows/equipment_text.h"
#include "world/strength_text.h"

namespace varnholt {
namespace {

// Compared by the first figure, and by the second where those are equal.
using Score = std::pair<double, double>;

// The mark to beat: someone is always the most experienced, but nobody has the most kills before the first.
constexpr double ANYONE = -std::numeric_limits<double>::infinity();
// The comparison with this mark is strict, so a score of 0 does not qualify and a record without
// scorers gets no card.
constexpr double SCORERS = 0;

// One row of a record table. The functions are plain pointers, so the lambdas in the tables must
// not capture anything.
template <typename T>
struct Record {
    const char* Title;
    // The first figure of a score must exceed this; the second plays no part in it.
    double Above;
    Score (*ScoreOf)(const T&);
    std::string (*Feat)(const T&, int date);  // The lines that follow the holder's description.
};

// Shared by both land records, because the card of a division does not mention its experience,
// while that of a ship does.
std::string ExperienceLine(const Division& division) {
    return fmt::format("Experience: {}\n", division.GetExperienceString());
}

// clang-format off
constexpr Record<Division> LAND_RECORDS[] = {
    {"Most experienced land unit:", ANYONE, [](auto& unit) { return Score{unit.Experience, 0}; },
     [](auto& unit, int) { return ExperienceLine(unit); }},
    {"Most powerful land unit:", ANYONE, [](auto& unit) { return Score{DivisionPower(unit), 0}; },
     [](auto& unit, int date) { return fmt::format("{}\n{}Morale: {}\n", GroundStr(unit, FULL_INTEL, date),
                                                   ExperienceLine(unit), unit.GetMoraleString()); }},
};

constexpr Record<Squadron> AIR_RECORDS[] = {
    {"Most air-air kills:", SCORERS, [](auto& unit) { return Score{unit.TotalKills, 0}; },
     [](auto& unit, int) { return fmt::format("Total kills: {}\n", unit.TotalKills); }},
    {"Most air-sea kills:", SCORERS, [](auto& unit) { return Score{unit.TotalShipKills, 0}; },
     [](auto& unit, int) { return fmt::format("Warships sunk: {}\n", unit.TotalShipKills); }},
    {"Most bombs dropped:", SCORERS, [](auto& unit) { return Score{unit.BombTonnage, 0}; },
     [](auto& unit, int) { return fmt::format("Bombs dropped: {} tons\n", GroupedTenths(unit.BombTonnage)); }},
};

// The first row adds no feat, as the ship's card already ends with its experience. The merchant
// row is the one that uses the second figure: of two ships with 4 sinkings each, the one with more
// tonnage leads.
constexpr Record<Ship> SEA_RECORDS[] = {
    {"Most experienced warship:", ANYONE, [](auto& ship) { return Score{ship.Experience, 0}; },
     [](auto&, int) { return std::string{}; }},
    {"Most sea-sea kills:", SCORERS, [](auto& ship) { return Score{ship.TotalKills(), 0}; },
     [](auto& ship, int) { return fmt::format("Ship kills: {}\n", ship.TotalKills()); }},
    {"Most sea-air kills:", SCORERS, [](auto& ship) { return Score{ship.FlakKills, 0}; },
     [](auto& ship, int) { return fmt::format("Flak kills: {}\n", ship.FlakKills); }},
    {"Most merchant ships sunk:", SCORERS, [](auto& ship) { return Score{ship.MerchantKills, ship.MerchantTonnage}; },
     [](auto& ship, int) { return fmt::format("Merchant ships sunk: {}\nMerchant tonnage sunk: {}\n",
                                              ship.MerchantKills, Grouped(ship.MerchantTonnage)); }},
};
// clang-format on

FactCard CardOf(const Division& division, int date) {
    return {.Text = fmt::format("{} ({}) at {}\n", division.Name, Nations::GetName(division.Nationality),
                                division.Location->Name),
            .Picture = IllustrationOf(*division.Type, date),
            .Flag = FlagFile(division.Nationality, date)};
}

FactCard CardOf(const Squadron& squadron, int date) {
    // DescribeSqn ends without a line break, so one is added here to keep the feat on a line of
    // its own.
    return {.Text = DescribeSqn(squadron) + "\n",
            .Picture = IllustrationOf(*squadron.Type),
            .Flag = FlagFile(squadron.Nationality, date)};
}

// Nation, side and place come from the ship's task force, which must not be null; ShipsAfloat sees
// to that.
FactCard CardOf(const Ship& ship, int date) {
    const WarshipType& type = *ship.Type;
    const TaskForce& group = *ship.TaskForce;
    return {.Text = fmt::format("{} ({} {})\n{} {} in {} near {}\nExperience: {}\n", ship.Name, type.Name,
                                WarshipType::ClassString(type.Class), Nations::GetNationality(group.Nationality),
                                WarshipType::FullClassString(type.Class), group.Name, group.Location->Name,
                                Squadron::GetExperienceString(ship.Experience, true)),
            .Picture = IllustrationOf(type, group.Team),
            .Flag = FlagFile(group.Nationality, date)};
}

// Returns the leading candidate, or null when nobody beats the mark or the range is empty.
template <typename T, typename Range>
const T* HolderOf(const Record<T>& record, const Range& candidates) {
    const T* holder = nullptr;
    // For ships the range holds reference wrappers, and each converts to the ship itself. The
    // pointer kept below therefore outlives the temporary list.
    for (const T& candidate : candidates) {
        const Score score = record.ScoreOf(candidate);
        // A later candidate must score strictly more to take over: with 3, 5 and 5 kills the
        // second keeps the record.
        if (score.first > record.Above && (holder == nullptr || score > record.ScoreOf(*holder))) holder = &candidate;
    }
    return holder;
}

template <typename Records, typename Range>
void AddRecords(std::vector<FactCard>& cards, const Records& records, const Range& candidates, int date) {
    for (const auto& record : records) {
        const auto* holder = HolderOf(record, candidates);
        if (holder == nullptr) continue;
        // The reference is good only until the next card is added, since the vector may then move
        // its elements.
        FactCard& card = cards.emplace_back(CardOf(*holder, date));
        card.Title = record.Title;
        card.Text += record.Feat(*holder, date);
    }
}

std::vector<std::reference_wrapper<const Ship>> ShipsAfloat(const UnitManager& registry) {
    std::vector<std::reference_wrapper<const Ship>> ships;
    for (const Ship* ship : registry.Ships) {
        // Checks both conditions because the cards read the task force of the ship they describe.
        if (!ship->IsSunk() && ship->TaskForce != nullptr) ships.emplace_back(*ship);
    }
    return ships;
}

}  // namespace

std::vector<FactCard> RecordHolders(const World& world) {
    std::vector<FactCard> cards;
    AddRecords(cards, LAND_RECORDS, world.uman.dvn, world.DateStatic);
    AddRecords(cards, AIR_RECORDS, world.uman.sqn, world.DateStatic);
    AddRecords(cards, SEA_RECORDS, ShipsAfloat(world.uman), world.DateStatic);
    return cards;
}

// Gives two lines with no break after the second, so that callers can continue or end the text
// themselves.
std::string DescribeSqn(const Squadron& squadron) {
    return fmt::format("{} ({})\n{} {} squadron", squadron.Name, DescribeSqnLocation(squadron),
                       Nations::GetNationality(squadron.Nationality), squadron.Type->Name);
}

// Reads the squadron's location even when it is aboard a carrier, so a location must be set in
// both cases.
std::string DescribeSqnLocation(const Squadron& squadron) {
    const std::string place = "at " + squadron.Location->Name;
    return squadron.Carrier != nullptr ? fmt::format("aboard {} {}", squadron.Carrier->Name, place) : place;
}

}  // namespace varnholt
