/*
 * Defines the task force templates, which say how many ships of which hull classes a nation's
 * group asks for and between which dates it is available. The rows are written in a compact form
 * with slots of count and hull class. On the first call to TaskForceTable, MakeTemplates passes
 * them one by one through MakeTemplate, which splits the slots into the parallel count and class
 * arrays of TaskForceType and adds the side. The finished list is kept for the rest of the run,
 * and callers get a read-only view of it in row order.
 */
#include "data/naval/warship_rows.h"
#include "data/tables.h"

namespace varnholt {
namespace {

// Keeping the count beside its hull class in a row means that the two cannot drift apart while the
// table is edited. MakeTemplate separates them later.
struct Slot {
    // These defaults give meaning to the slots a row leaves out: no ships and no hull class. The
    // "Empty group" row, with {} for its slots, therefore ends up with counts of 0, 0 and 0.
    int Count = 0;
    HullClass Hull = NO_HULL;
};

// An aggregate filled by position, so the order of the fields here must match the order of the
// columns in TEMPLATES. Two neighbouring dates of type int could be swapped without a compile
// error.
struct TemplateRow {
    // Renaming a row means that its name no longer equals the one stored in an existing save. The
    // view refers to a string literal, which lives as long as the program, so copies of the view
    // stay valid.
    std::string_view Name;  // Saved games store it.
    // The side is derived from this value and is not written in the row, so a row cannot
    // contradict its nation's side.
    Nation Nationality;
    // Rows with no particular starting date use 0. The others give a month and a year through
    // DateInt, which has to be usable at compile time because the table is constexpr.
    int IntroDate;
    // Holds NEVER_WITHDRAWN unless the group goes out of use. "Soviet Battleship" is the one row
    // with a real end date, DateInt(1, 1957).
    int OutroDate;
    // Initialisers fill the slots from the front and the rest take the defaults of Slot, so a row
    // lists just the slots it uses. Listing more than SLOT_COUNT slots does not compile.
    Slot Slots[TaskForceType::SLOT_COUNT];
};

// A slot for which its navy has no class, such as every gunboat slot, yields no ship.
// clang-format off
constexpr TemplateRow TEMPLATES[] = {
  // name                                     nation             from              until             ships
    {"Empty group",                           GENERIC,           0,                NEVER_WITHDRAWN,  {}},
    {"US Destroyer Group",                    US,                0,                NEVER_WITHDRAWN,  {{6, DESTROYER}, {6, DESTROYER_GUIDED}, {6, DESTROYER_ESCORT}}},
    {"US Light Cruiser-Destroyer Group",      US,                0,                NEVER_WITHDRAWN,  {{2, LIGHT_CRUISER}, {4, DESTROYER}}},
    {"US Cruiser-Destroyer Group",            US,                0,                NEVER_WITHDRAWN,  {{1, CRUISER_GUIDED}, {1, CRUISER}, {5, DESTROYER}}},
    {"US Missile Combat Group",               US,                DateInt(1, 1970), NEVER_WITHDRAWN,  {{2, CRUISER_GUIDED}, {2, CRUISER_GUIDED_NUCLEAR}, {4, DESTROYER_GUIDED}}},
    {"US Light Combat Group",                 US,                DateInt(1, 1970), NEVER_WITHDRAWN,  {{2, DESTROYER_GUIDED}, {4, FRIGATE_GUIDED}}},
    {"US Frigate Group",                      US,                0,                NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"US Carrier Group",                      US,                0,                NEVER_WITHDRAWN,  {{2, CARRIER}, {2, ESCORT_CARRIER}, {6, DESTROYER}}},
    {"US Carrier Battle Group",               US,                DateInt(6, 1902), NEVER_WITHDRAWN,  {{2, CARRIER}, {2, BATTLESHIP}, {8, DESTROYER}}},
    {"US Carrier Strike Group",               US,                DateInt(1, 1970), NEVER_WITHDRAWN,  {{2, CARRIER_NUCLEAR}, {3, DESTROYER_GUIDED}, {3, FRIGATE_GUIDED}}},
    {"US Attack Submarine Group",             US,                0,                NEVER_WITHDRAWN,  {{2, NUCLEAR_ATTACK_SUB}}},
    {"US Nuclear Missile Submarine",          US,                0,                NEVER_WITHDRAWN,  {{1, NUCLEAR_MISSILE_SUB}}},
    {"British Destroyer Group",               BRITAIN,           0,                NEVER_WITHDRAWN,  {{4, DESTROYER}}},
    {"British Cruiser-Destroyer Group",       BRITAIN,           0,                NEVER_WITHDRAWN,  {{2, CRUISER}, {4, DESTROYER}}},
    {"British Light Cruiser-Destroyer Group", BRITAIN,           0,                NEVER_WITHDRAWN,  {{2, LIGHT_CRUISER}, {3, DESTROYER}}},
    {"British Carrier Battle Group",          BRITAIN,           0,                NEVER_WITHDRAWN,  {{2, CARRIER}, {2, BATTLESHIP}, {6, DESTROYER}}},
    {"British Frigate Group",                 BRITAIN,           DateInt(1, 1951), NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"British Submarine Group",               BRITAIN,           0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Australian Destroyer Group",            AUSTRALIA,         0,                NEVER_WITHDRAWN,  {{4, DESTROYER}}},
    {"Australian Cruiser Group",              AUSTRALIA,         0,                NEVER_WITHDRAWN,  {{2, CRUISER}, {2, LIGHT_CRUISER}, {3, DESTROYER}}},
    {"Australian Frigate Group",              AUSTRALIA,         0,                NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"Australian Carrier Group",              AUSTRALIA,         0,                NEVER_WITHDRAWN,  {{2, CARRIER}, {2, DESTROYER}}},
    {"Soviet Submarine Group",                USSR,              0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Soviet Attack Submarine Group",         USSR,              0,                NEVER_WITHDRAWN,  {{2, NUCLEAR_ATTACK_SUB}}},
    {"Soviet Nuclear Missile Submarine",      USSR,              0,                NEVER_WITHDRAWN,  {{1, NUCLEAR_MISSILE_SUB}}},
    {"Soviet Missile Submarine Group",        USSR,              0,                NEVER_WITHDRAWN,  {{2, GUIDED_MISSILE_SUB}}},
    {"Soviet Cruiser-Destroyer Group",        USSR,              0,                NEVER_WITHDRAWN,  {{1, CRUISER}, {2, LIGHT_CRUISER}, {4, DESTROYER}}},
    {"Soviet Destroyer Group",                USSR,              0,                NEVER_WITHDRAWN,  {{3, DESTROYER}, {3, DESTROYER_GUIDED}, {4, DESTROYER_ESCORT}}},
    {"Soviet Missile Combat Group",           USSR,              0,                NEVER_WITHDRAWN,  {{2, CRUISER_GUIDED}, {2, DESTROYER_GUIDED}, {4, FRIGATE_GUIDED}}},
    {"Soviet Corvette Group",                 USSR,              0,                NEVER_WITHDRAWN,  {{4, CORVETTE}}},
    {"Soviet Frigate Group",                  USSR,              0,                NEVER_WITHDRAWN,  {{2, FRIGATE_GUIDED}, {2, FRIGATE}}},
    {"Soviet Patrol Group",                   USSR,              0,                NEVER_WITHDRAWN,  {{3, PATROL}}},
    {"Soviet Missile Boat Group",             USSR,              0,                NEVER_WITHDRAWN,  {{6, MISSILE_BOAT}}},
    {"Soviet Air Combat Group",               USSR,              DateInt(1, 1970), NEVER_WITHDRAWN,  {{1, AIRCRAFT_CRUISER}, {1, HELICOPTER_CARRIER}, {4, DESTROYER}}},
    {"Soviet Carrier Battle Group",           USSR,              DateInt(1, 1970), NEVER_WITHDRAWN,  {{1, CARRIER}, {2, BATTLECRUISER}, {4, DESTROYER_GUIDED}}},
    {"Soviet Battleship",                     USSR,              0,                DateInt(1, 1957), {{1, BATTLESHIP}}},
    {"French Destroyer Group",                FRANCE,            0,                NEVER_WITHDRAWN,  {{3, DESTROYER}}},
    {"French Patrol Group",                   FRANCE,            0,                NEVER_WITHDRAWN,  {{3, PATROL}}},
    {"French Frigate Group",                  FRANCE,            0,                NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"French Cruiser-Destroyer Group",        FRANCE,            0,                NEVER_WITHDRAWN,  {{1, CRUISER}, {2, DESTROYER}}},
    {"French Light Cruiser-Destroyer Group",  FRANCE,            0,                NEVER_WITHDRAWN,  {{1, LIGHT_CRUISER}, {2, DESTROYER}}},
    {"French Helicopter Carrier Group",       FRANCE,            0,                NEVER_WITHDRAWN,  {{1, HELICOPTER_CARRIER}, {2, LIGHT_CRUISER}, {3, DESTROYER}}},
    {"French Carrier Group",                  FRANCE,            0,                NEVER_WITHDRAWN,  {{1, CARRIER}, {1, ESCORT_CARRIER}, {3, DESTROYER}}},
    {"French Battle Group",                   FRANCE,            0,                NEVER_WITHDRAWN,  {{1, BATTLESHIP}, {2, CRUISER}, {3, DESTROYER}}},
    {"Dutch Patrol Group",                    DUTCH,             0,                NEVER_WITHDRAWN,  {{3, PATROL}, {2, CORVETTE}}},
    {"Dutch Destroyer Group",                 DUTCH,             0,                NEVER_WITHDRAWN,  {{3, DESTROYER}}},
    {"Dutch Frigate Group",                   DUTCH,             0,                NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"Dutch Cruiser-Destroyer Group",         DUTCH,             0,                NEVER_WITHDRAWN,  {{1, CRUISER}, {2, DESTROYER}}},
    {"Dutch Light Cruiser-Destroyer Group",   DUTCH,             0,                NEVER_WITHDRAWN,  {{1, LIGHT_CRUISER}, {2, DESTROYER}}},
    {"Dutch Carrier Group",                   DUTCH,             0,                NEVER_WITHDRAWN,  {{1, CARRIER}, {1, HELICOPTER_CARRIER}, {3, DESTROYER}}},
    {"Dutch Submarine Group",                 DUTCH,             0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Canadian Destroyer Group",              CANADA,            0,                NEVER_WITHDRAWN,  {{3, DESTROYER}}},
    {"Canadian Cruiser Group",                CANADA,            0,                NEVER_WITHDRAWN,  {{2, CRUISER}, {2, LIGHT_CRUISER}, {3, DESTROYER}}},
    {"South Korean Frigate Group",            SOUTH_KOREA,       0,                NEVER_WITHDRAWN,  {{3, FRIGATE}, {3, FRIGATE_GUIDED}}},
    {"South Korean Destroyer Group",          SOUTH_KOREA,       0,                NEVER_WITHDRAWN,  {{3, DESTROYER}, {3, DESTROYER_GUIDED}}},
    {"North Korean Gunboat Group",            NORTH_KOREA,       0,                NEVER_WITHDRAWN,  {{4, GUNBOAT}}},
    {"North Korean Patrol Group",             NORTH_KOREA,       0,                NEVER_WITHDRAWN,  {{2, CORVETTE}, {2, FRIGATE}, {2, PATROL}}},
    {"North Korean Missile Boat Group",       NORTH_KOREA,       0,                NEVER_WITHDRAWN,  {{3, MISSILE_BOAT}}},
    {"North Korean Sub Group",                NORTH_KOREA,       0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Chinese Destroyer Group",               COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{2, DESTROYER}, {2, DESTROYER_ESCORT}}},
    {"Chinese Gunboat Group",                 COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{4, GUNBOAT}}},
    {"Chinese Patrol Group",                  COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{2, CORVETTE}, {2, FRIGATE}, {2, PATROL}}},
    {"Chinese Sub Group",                     COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Chinese Attack Sub Group",              COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{2, NUCLEAR_ATTACK_SUB}}},
    {"Chinese Nuclear Missile Sub",           COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{1, NUCLEAR_MISSILE_SUB}}},
    {"Chinese Missile Boat Group",            COMMUNIST_CHINA,   0,                NEVER_WITHDRAWN,  {{6, MISSILE_BOAT}}},
    {"Chinese Air Combat Group",              COMMUNIST_CHINA,   DateInt(9, 2012), NEVER_WITHDRAWN,  {{1, CARRIER}, {2, DESTROYER}, {2, FRIGATE}}},
    {"Taiwanese Destroyer Group",             REPUBLIC_OF_CHINA, 0,                NEVER_WITHDRAWN,  {{2, DESTROYER}, {2, DESTROYER_ESCORT}}},
    {"Taiwanese Gunboat Group",               REPUBLIC_OF_CHINA, 0,                NEVER_WITHDRAWN,  {{4, GUNBOAT}}},
    {"Taiwanese Patrol Group",                REPUBLIC_OF_CHINA, 0,                NEVER_WITHDRAWN,  {{2, CORVETTE}, {2, FRIGATE}, {2, PATROL}}},
    {"Japanese Destroyer Group",              JAPAN,             0,                NEVER_WITHDRAWN,  {{2, DESTROYER_GUIDED}, {2, DESTROYER}}},
    {"Japanese Light Destroyer Group",        JAPAN,             0,                NEVER_WITHDRAWN,  {{2, DESTROYER_ESCORT}}},
    {"Japanese Sub Group",                    JAPAN,             0,                NEVER_WITHDRAWN,  {{3, SUBMARINE}}},
    {"Thai Naval Patrol",                     THAILAND,          0,                NEVER_WITHDRAWN,  {{2, FRIGATE}, {2, CORVETTE}, {2, PATROL}}},
    {"Thai Destroyer",                        THAILAND,          0,                NEVER_WITHDRAWN,  {{1, DESTROYER}, {1, DESTROYER_ESCORT}}},
    {"Thai Torpedo Boat Group",               THAILAND,          0,                NEVER_WITHDRAWN,  {{3, TORPEDO_BOAT}}},
    {"Thai Submarine",                        THAILAND,          0,                NEVER_WITHDRAWN,  {{1, SUBMARINE}}},
    {"Colombian Frigate",                     COLOMBIA,          0,                NEVER_WITHDRAWN,  {{1, FRIGATE}}},
    {"NZ Frigate",                            NEW_ZEALAND,       0,                NEVER_WITHDRAWN,  {{1, FRIGATE}}},
    {"NZ Cruiser Group",                      NEW_ZEALAND,       0,                NEVER_WITHDRAWN,  {{2, CRUISER}, {2, LIGHT_CRUISER}, {3, DESTROYER}}},
};
// clang-format on

TaskForceType MakeTemplate(const TemplateRow& row) {
    // Binds the array elements by reference, without copying them. The number of names must equal
    // the array length, so changing SLOT_COUNT from 3 stops the build here, which is the cue to
    // extend both lists below as well.
    const auto& [first, second, third] = row.Slots;
    // Counts and classes must be listed in the same slot order, because readers such as AsksFor
    // pair them by index. "Dutch Patrol Group", written {{3, PATROL}, {2, CORVETTE}}, becomes
    // counts {3, 2, 0} and classes {PATROL, CORVETTE, NO_HULL}. Designated initialisers have to
    // follow the order in which TaskForceType declares its members, so reordering them here or
    // there breaks the build.
    return {.Name = row.Name,
            .Team = naval::SideOfRow(row.Nationality),
            .Nationality = row.Nationality,
            .ShipCount = {first.Count, second.Count, third.Count},
            .ShipClass = {first.Hull, second.Hull, third.Hull},
            .IntroDate = row.IntroDate,
            .OutroDate = row.OutroDate};
}

// Runs at run time, inside the first call to TaskForceTable. That call also reaches
// naval::SideOfRow, so whatever that function depends on must be ready by then.
std::vector<TaskForceType> MakeTemplates() {
    std::vector<TaskForceType> templates;
    // Appending keeps the order of the rows, so position n in the result is row n of TEMPLATES.
    // The vector may move its elements as it grows, which is harmless because no view of it has
    // been handed out yet.
    for (const TemplateRow& row : TEMPLATES) templates.push_back(MakeTemplate(row));
    // The local vector is moved or built directly in the caller's object, so the templates are not
    // copied one by one.
    return templates;
}

}  // namespace

// Because the list is built on demand, code that runs during static initialisation in another
// source file can call this without depending on the order in which the files are initialised.
std::span<const TaskForceType> TaskForceTable() {
    // Initialised once, under the language's guarantee for local statics, and kept so that the
    // returned span has storage to point to. Nothing reached from MakeTemplates may call
    // TaskForceTable, since entering this initialisation again while it is running is undefined
    // behaviour.
    static const std::vector<TaskForceType> templates = MakeTemplates();
    // Returns a pointer and a length, not a copy. The vector is const and stays the same size, so
    // a caller may keep a pointer to a template until static objects are destroyed at exit.
    return templates;
}

}  // namespace varnholt
