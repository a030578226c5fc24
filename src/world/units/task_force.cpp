/*
 * Builds task forces by random draws from the world's type tables or from given ships, and answers
 * questions about the ships in them. A template goes slot by slot through `FillSlot` and
 * `DrawClass` to `AddShips`, which makes a ship, adopts it and hands it to the registry.
 * `DrawClass` reads the registry's count of ships made, so the outcome of a draw depends on the
 * ships that came before it. The figures of a task force are worked out from `Ships` at each call,
 * so there is no total to keep up to date.
 */
#include "world/units/task_force.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "world/world.h"

namespace varnholt {
namespace {

// After this many misses `DrawTemplate` leaves chance aside and searches the table in order.
constexpr int MAX_TEMPLATE_DRAWS = 300;
constexpr int MAX_SHIP_DRAWS = 600;
// Ships of one slot tend to be sisters: the first few draws may repeat the class before.
constexpr int SISTER_SHIP_DRAWS = 9;
// A navy that finds nothing in service takes ships out of reserve.
constexpr int FIRST_DRAW_FROM_RESERVE = 400;
// Applies to mixed hulls that fit no row below: 50 ships are still a task force, 51 a fleet.
constexpr int SMALLEST_FLEET = 51;

// Rows overlap, so their order decides: two corvettes are a Corvette Flotilla, a corvette with a
// frigate is a Patrol Division, and two destroyer escorts stop at Destroyer Division. A wide row
// placed higher would hide the narrower ones below it.
struct GroupName {
    std::string_view Name;
    int LowestNumber;
    int HighestNumber;
    std::vector<HullClass> Hulls;
};

// The first row whose hulls cover every ship names the task force.
// clang-format off
const GroupName GROUP_NAMES[] = {
    {"Destroyer Division",  10, 98, {DESTROYER, DESTROYER_ESCORT, DESTROYER_GUIDED}},
    {"Submarine Division",  10, 98, {SUBMARINE, NUCLEAR_ATTACK_SUB, NUCLEAR_MISSILE_SUB}},
    {"Cruiser Division",    10, 98, {CRUISER, LIGHT_CRUISER, CRUISER_GUIDED, CRUISER_GUIDED_NUCLEAR}},
    {"Carrier Division",    10, 98, {CARRIER, ESCORT_CARRIER, CARRIER_NUCLEAR, HELICOPTER_CARRIER}},
    {"Battleship Division", 1,  19, {BATTLESHIP}},
    {"Corvette Flotilla",   10, 98, {CORVETTE}},
    {"Gunboat Division",    10, 98, {GUNBOAT}},
    {"Patrol Division",     10, 98, {PATROL, FRIGATE, CORVETTE}},
    {"Escort Division",     10, 98, {DESTROYER_ESCORT, CORVETTE, TORPEDO_BOAT, PATROL}},
};
// clang-format on

std::string NameForShips(Random& random, const std::vector<Ship*>& ships) {
    if (ships.size() == 1) return ships.front()->Name;
    for (const GroupName& group : GROUP_NAMES) {
        if (std::ranges::all_of(ships, [&](const Ship* ship) { return Contains(group.Hulls, ship->Type->Class); })) {
            return fmt::format("{} {}", group.Name, random.IntInclusive(group.LowestNumber, group.HighestNumber));
        }
    }
    if (Count(ships) >= SMALLEST_FLEET) return Int2Ordinal(random.IntInclusive(1, 19)) + " Fleet";
    return fmt::format("Task Force {}", random.IntInclusive(10, 98));
}

// Prefers a random template that fits, then the first that fits, then the table's first row,
// whatever its nation. The table must have at least one row.
const TaskForceType& DrawTemplate(World& world, Nation nation, int date) {
    const auto table = world.tables.TaskForces;
    const auto fits = [&](const TaskForceType& type) { return type.Nationality == nation && type.InService(date); };
    for (int draw = 0; draw < MAX_TEMPLATE_DRAWS; ++draw) {
        if (const TaskForceType& type = world.random.Pick(table); fits(type)) return type;
    }
    const auto first = std::ranges::find_if(table, fits);
    return first != table.end() ? *first : table.front();
}

// Null when the navy has no such ship, or has used up the names of every class of them.
const WarshipType* DrawClass(World& world, const TaskForceType& fleet, HullClass hull, int date,
                             const WarshipType* sister) {
    // Draws come from the whole table and are tested afterwards, so a rare class may take many of
    // them.
    for (int draw = 0; draw < MAX_SHIP_DRAWS; ++draw) {
        const WarshipType* type = &world.random.Pick(world.tables.Warships);
        // The sister faces the same tests below as a drawn class, so one whose names are used up
        // is not repeated.
        if (sister != nullptr && draw < SISTER_SHIP_DRAWS && world.random.Int(0, 2) == 0) type = sister;

        const bool wanted = type->Class == hull && type->Nationality == fleet.Nationality && type->Team == fleet.Team;
        // The outro date itself is already out of service: with an `OutroDate` of 120 a class can
        // be drawn normally in month 119, but in month 120 only from draw 400 on. A class not yet
        // introduced fails at every draw.
        const bool afloat = type->IntroDate <= date && (date < type->OutroDate || draw >= FIRST_DRAW_FROM_RESERVE);
        // A class with three names yields three ships. Sunk ones count too, so a loss makes no
        // room for another.
        if (wanted && afloat && world.uman.ExistingShips(*type) < Count(type->ShipNames)) return type;
    }
    return nullptr;
}

// Draws anew for each ship once the one before has been added, because that ship uses up a place
// in its class. A miss is logged and leaves the task force one ship short; the loop goes on with
// the same sister.
void FillSlot(World& world, TaskForce& taskForce, HullClass hull, int count, int date) {
    const WarshipType* sister = nullptr;
    for (int i = 0; i < count; ++i) {
        if (const WarshipType* type = DrawClass(world, *taskForce.Type, hull, date, sister)) {
            taskForce.AddShips(world, *type, 1);
            sister = type;
        } else {
            LOG_WARNING("Failed to find ship for {}, class {}, nation {}", taskForce.Name,
                        WarshipType::ClassString(hull), Nations::GetName(taskForce.Type->Nationality));
        }
    }
}

// The sum has the type of the figure itself. No ships give 0.
template <typename Value>
Value Sum(const std::vector<Ship*>& ships, Value WarshipFigures::*figure) {
    Value sum = 0;
    for (const Ship* ship : ships) sum += ship->Type->*figure;
    return sum;
}

// The ceiling is also the answer for no ships, and a higher figure is cut down to it. Speeds of 33
// and 20 under a ceiling of 1000 give 20.
float Lowest(const std::vector<Ship*>& ships, float WarshipType::*figure, float ceiling) {
    for (const Ship* ship : ships) ceiling = std::min(ceiling, ship->Type->*figure);
    return ceiling;
}

// Picks from all the ships until one suits. Null when there are no ships or when all 100 picks
// miss, so callers must handle it.
template <typename Predicate>
Ship* DrawShip(Random& random, const std::vector<Ship*>& ships, Predicate suits) {
    constexpr int MAX_DRAWS = 100;
    for (int draw = 0; draw < MAX_DRAWS && !ships.empty(); ++draw) {
        if (Ship* ship = random.Pick(ships); suits(*ship->Type)) return ship;
    }
    return nullptr;
}

}  // namespace

// A negative date, such as the world's before it is set, counts as month 0.
void TaskForce::SetRandomType(World& world, int date) {
    date = std::max(date, 0);
    InitialiseTaskForce(world, DrawTemplate(world, Nationality, date), date, false);
}

// Adds to the ships already there; nothing is cleared first.
void TaskForce::InitialiseTaskForce(World& world, const TaskForceType& type, int date, bool fullStrength) {
    // Name and type must be set before the slots are filled: `FillSlot` reads the nation from
    // `Type`, and the log lines use the name.
    SetRandomName(world.random);
    Type = &type;
    LOG_INFO("Initialise {} with type {}", Name, type.Name);
    for (int slot = 0; slot < TaskForceType::SLOT_COUNT; ++slot) {
        if (type.ShipClass[slot] == NO_HULL) continue;
        // Part strength is drawn anew for each slot, from one ship upwards.
        const int count = fullStrength ? type.ShipCount[slot] : world.random.Int(1, type.ShipCount[slot]);
        FillSlot(world, *this, type.ShipClass[slot], count, date);
    }
    // Gives a lone ship's name even where the caller does not go on to `GenerateNameFromShips`.
    if (Ships.size() == 1) Name = Ships.front()->Name;
}

// A trial draw that makes no ship but does use up random numbers. The answer depends on the ships
// made so far, so it can change while the date stays the same.
bool TaskForce::IsTaskForceViable(World& world, const TaskForceType& type, int date) {
    return std::ranges::any_of(type.ShipClass, [&](HullClass hull) {
        return hull != NO_HULL && DrawClass(world, type, hull, date, nullptr) != nullptr;
    });
}

void TaskForce::AddShips(World& world, const WarshipType& type, int count, bool reportPlaceholder) {
    for (int i = 0; i < count; ++i) {
        Ship& ship = MakeShip(world, type, this);
        Adopt(ship);
        // A placeholder ship has joined the task force by now, but this call leaves it out of the
        // game-wide list.
        world.uman.AddShip(ship);
        if (reportPlaceholder && type.IsPlaceholder()) {
            LOG_ERROR("GenericShip created in {} at {} Nationality={} TfType={}", Name, Location->Name,
                      ToInt(Nationality), Type ? Type->Name : "");
        }
    }
}

// Does not check whether the ship is already here: adopting it twice would count it twice in the
// totals.
void TaskForce::Adopt(Ship& ship) {
    ship.TaskForce = this;
    Ships.push_back(&ship);
}

// Must follow the step that adds the ships, and replaces whatever name was there.
void TaskForce::GenerateNameFromShips(Random& random) {
    Name = NameForShips(random, Ships);
}

// Nothing checks whether another task force has the same name.
void TaskForce::SetRandomName(Random& random) {
    Name = fmt::format("Task Force {}", random.IntInclusive(1, 89));
}

float TaskForce::TotalGunPower() const {
    return Sum(Ships, &WarshipType::GunPower);
}

float TaskForce::TotalAAPower() const {
    return Sum(Ships, &WarshipType::AA);
}

float TaskForce::TotalASWPower() const {
    return Sum(Ships, &WarshipType::ASW);
}

float TaskForce::TotalTorpedo() const {
    return Sum(Ships, &WarshipType::Torpedo);
}

float TaskForce::TotalTonnage() const {
    return Sum(Ships, &WarshipType::Tonnage);
}

float TaskForce::MaxSpeed() const {
    return Lowest(Ships, &WarshipType::Speed, 1000);
}

float TaskForce::Range() const {
    return Lowest(Ships, &WarshipType::Range, 100000);
}

int TaskForce::AirWingCapacity() const {
    return Sum(Ships, &WarshipType::SquadronCapacity);
}

bool TaskForce::SubmarineGroup() const {
    return std::ranges::all_of(Ships, [](const Ship* ship) { return ship->Type->Submarine; });
}

// Without `asw` the first pick suits, so only an empty task force gives the fallback text.
std::string TaskForce::GetRandomShip(Random& random, bool asw) const {
    const Ship* ship = DrawShip(random, Ships, [asw](const WarshipType& type) { return !asw || type.ASW > 0; });
    return ship ? ship->Name : "unknown ship";
}

// Goes by room for squadrons, not by hull class.
Ship* TaskForce::GetRandomCarrier(Random& random) const {
    return DrawShip(random, Ships, [](const WarshipType& type) { return type.SquadronCapacity > 0; });
}

TaskForce& MakeTaskForce(World& world, Location& location, Nation nation) {
    return world.uman.NewTaskForce(location, nation);
}

// The name comes last, because it depends on which ships were found.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, int date) {
    TaskForce& taskForce = MakeTaskForce(world, location, nation);
    taskForce.SetRandomType(world, date);
    taskForce.GenerateNameFromShips(world.random);
    return taskForce;
}

TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, int date, const TaskForceType& type) {
    TaskForce& taskForce = MakeTaskForce(world, location, nation);
    taskForce.InitialiseTaskForce(world, type, date, true);
    taskForce.GenerateNameFromShips(world.random);
    return taskForce;
}

// The given name is set last, since `InitialiseTaskForce` writes a random one.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name, int date,
                         const TaskForceType& type) {
    TaskForce& taskForce = MakeTaskForce(world, location, nation);
    taskForce.InitialiseTaskForce(world, type, date, true);
    taskForce.Name = std::move(name);
    return taskForce;
}

// Name and type come before the ships here, because `AddShips` puts both into its error line.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name,
                         std::span<const ShipOrder> ships, const TaskForceType* type) {
    TaskForce& taskForce = MakeTaskForce(world, location, nation);
    taskForce.Name = std::move(name);
    taskForce.Type = type;
    for (const ShipOrder& order : ships) taskForce.AddShips(world, order.Type, order.Count, type == nullptr);
    return taskForce;
}

// No ship is made here, so the counts by class stay as they are, and `Type` stays null.
TaskForce& MakeTaskForce(World& world, Location& location, Nation nation, std::string name,
                         std::span<Ship* const> ships) {
    TaskForce& taskForce = MakeTaskForce(world, location, nation);
    taskForce.Name = std::move(name);
    for (Ship* ship : ships) {
        taskForce.Adopt(*ship);
        world.uman.AddShip(*ship);
    }
    return taskForce;
}

}  // namespace varnholt
