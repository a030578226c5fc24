/*
 * Gives orders to units on a small map and checks the text that comes back, which is empty when an
 * order is accepted and otherwise holds the refusal. The fixture's helpers place a unit, hand
 * divisions and squadrons a type built from the test's own figures, and pass the order to
 * `AddOrder`. The tests then look at what the game kept: the unit's order, whether it is aboard
 * ships, and the list of orders. Within a test, later checks build on earlier ones, so their
 * sequence matters.
 */
#include "game/orders.h"

#include <gtest/gtest.h>

#include "support/small_game.h"

namespace varnholt {
namespace {

// Gives the units types of their own, so that the figures in the messages are the test's.
struct Orders : testing::Test {
    static std::vector<Location> Map() {
        auto map = LittleKorea();
        map.push_back(Inland(Town("Hills", 350, SOUTH_KOREA, {"South"})));
        map.push_back(Town("Island", 310, SOUTH_KOREA));
        map.push_back(Town("Far", 9000, USSR));
        map.push_back(Town("Laos", 320, KINGDOM_OF_LAOS, {"South"}));
        map.push_back(Town("Angkor", 325, KINGDOM_OF_CAMBODIA, {"South"}));
        map.push_back(Town("Siam", 120, THAILAND, {"Border"}));
        map.push_back(Town("Lake", 330, SOUTH_KOREA));
        // This applies to the place last added, so it must directly follow Lake. It replaces the
        // town's regions, leaving Lake with the Baltic alone.
        map.back().SeaRegion = {REGION_BALTIC};
        return map;
    }

    Division& Troops(const char* place, DivisionFigures figures = {}, Nation nation = US) {
        figures.Name = "Infantry";
        Division& division = game.PlaceDivision(place, nation);
        division.Type =
            &divisionTypes.emplace_back(1, figures, std::vector<DivisionEquipment>{}, std::vector<VehicleUsage>{},
                                        game.tables.Weapons, game.tables.Vehicles);
        return division;
    }
    Squadron& Planes(const char* place, AircraftFigures figures = {}) {
        figures.Name = "Plane";
        Squadron& squadron = game.PlaceSquadron(place, US, "F-86A Sabre");
        squadron.Type = &aircraftTypes.emplace_back(1, figures);
        return squadron;
    }
    TaskForce& Fleet(const char* place) { return game.PlaceTaskForce(place, US, "Essex-Class"); }
    std::string Give(Unit& unit, OrderType type, const char* target) {
        return AddOrder(game, unit, game.At(target), type);
    }

    SmallGame game{Map()};
    // Units keep pointers into these two. A deque leaves its elements where they are when it grows
    // at the end; a vector could move them and leave earlier units with dangling types.
    std::deque<DivisionType> divisionTypes;
    std::deque<AircraftType> aircraftTypes;
};

// Each row places a unit of its own, apart from the two that share the squadron aboard the
// carrier. The table is complete before the loop gives the first order, so all its units are on
// the map by then.
TEST_F(Orders, EveryRuleGivesItsOwnRefusal) {
    game.victory.VietnamWarDiplomacy = true;
    game.victory.AllowNavalMoves[AXIS] = false;
    const DivisionFigures recruiter{.GuerillaRecruiter = true};
    Squadron& aboard = Planes("Sea");
    aboard.Carrier = Fleet("Sea").Ships[0];

    struct Case {
        Unit& Who;
        OrderType What;
        const char* Where;
        const char* Refusal;
    };
    // clang-format off
    const Case cases[] = {
        {Troops("Border", {.Breakthrough = false}), ORDER_MOVE_GROUND, "North", "Division cannot conduct breakthrough attacks"},
        {Troops("Front", {.DefendOnly = true}), ORDER_MOVE_SEATRANSPORT, "Border", "Division cannot move into enemy territory"},
        {Troops("South"),  ORDER_PARADROP,          "Far",    "Out of range!\nInfantry has a maximum range of 1,200km"},
        {Troops("South"),  ORDER_HELI_RAID,         "Far",    "Out of range!\nInfantry has a maximum range of 500km"},
        {Troops("South"),  ORDER_AIRASSAULT,        "Sea",    "That is a bad idea!"},
        {Troops("South"),  ORDER_SEA_RAID,          "Far",    "Out of range!\n"},
        {Troops("South"),  ORDER_SEA_RAID,          "North",  "Cannot raid inland base!\n"},
        {Troops("South"),  ORDER_MOVE_GROUND,       "Laos",   "US forces cannot enter Laotian territory"},
        {Troops("South", {}, THAILAND), ORDER_MOVE_GROUND, "Angkor", "Thai forces cannot enter Cambodian territory"},
        {Troops("Border", {}, NORTH_VIETNAM), ORDER_MOVE_GROUND, "Siam", "North Vietnamese forces cannot enter Thai territory"},
        {Troops("South"),  ORDER_MOVE_GROUND,       "Border", "Out of range!\nDivision can only move 65km by road."},
        {Troops("South"),  ORDER_MOVE_GROUND,       "Island", "No valid route exists."},
        {Troops("South"),  ORDER_MOVE_SEATRANSPORT, "Far",    "Out of range!\nDivision can only move 5,600km by sea."},
        {Troops("Hills"),  ORDER_MOVE_SEATRANSPORT, "Front",  "Unable to move to landlocked location"},
        {Troops("Front"),  ORDER_RECRUIT,           "Border", "Division cannot recruit additional forces"},
        {Troops("Front", recruiter),              ORDER_RECRUIT, "North",  "Division can only recruit at adjacent bases"},
        {Troops("Front", recruiter),              ORDER_RECRUIT, "Border", "Division can only recruit in US or Communist rebels"},
        {Troops("Front", recruiter, SOUTH_KOREA), ORDER_RECRUIT, "South",  "Division can only recruit at enemy-controlled bases"},
        {Troops("Front", recruiter, SOUTH_KOREA), ORDER_RECRUIT, "Border", ""},
        {Troops("Border", {}, NORTH_KOREA), ORDER_MOVE_SEATRANSPORT, "South", "Communists cannot transport troops by sea in this campaign."},
        {Troops("Border", {.DefendOnly = true}, NORTH_VIETNAM), ORDER_MOVE_GROUND, "North", "Infantry can only be based within North Vietnam"},
        {Planes("Hills"),  ORDER_STRIKE,            "North",  "Out of range!\nPlane has a maximum range of 1,000km"},
        {aboard,           ORDER_STRIKE,            "North",  ""},
        {aboard,           ORDER_REBASE,            "South",  "Cannot rebase carrier squadron!"},
        {Planes("South"),  ORDER_REBASE,            "Sea",    "Cannot rebase to ocean!"},
        {Planes("South"),  ORDER_REBASE,            "Border", "Cannot rebase to hostile territory!"},
        {Planes("South", {.Seaplane = true}), ORDER_REBASE, "Hills", "Plane cannot operate from a landlocked airbase"},
        {Planes("South"),  ORDER_NAVALSTRIKE,       "Hills",  "Cannot order naval strike at landlocked base!"},
        {Planes("South"),  ORDER_STRATEGICBOMBING,  "Front",  "Cannot order strategic bombing of own territory!"},
        {Planes("South"),  ORDER_STRATEGICBOMBING,  "Border", "UN cannot conduct strategic bombing of North Korea"},
        {Fleet("Sea"),     ORDER_CONVOYATTACK,      "North",  "Submarine cannot move over land!"},
        {Fleet("Sea"),     ORDER_CONVOYATTACK,      "Far",    "Out of range!\nConvoy attack missions have a maximum range of 5,600km"},
        {Fleet("Sea"),     ORDER_BOMBARD,           "Far",    "Out of range!\nNaval bombardment missions have a maximum range of 5,600km"},
        {Fleet("Sea"),     ORDER_NAVAL_NUCLEAR_STRIKE, "Far", "Out of range!\nNaval nuclear strike missions have a maximum range of 5,600km"},
        {Fleet("Sea"),     ORDER_MOVE_SEA,          "Far",    "Out of range!"},
        {Fleet("Sea"),     ORDER_MOVE_SEA,          "Lake",   "Cannot move from Sea to Lake.\n(unable to leave Indian Ocean)"},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(Give(c.Who, c.What, c.Where), c.Refusal);
        // An accepted order must be held and a refused one must not. The squadron aboard the
        // carrier shows both: its strike is accepted, then its rebase is refused, and the question
        // is about the rebase alone.
        EXPECT_EQ(c.Who.HasOrder(c.What), *c.Refusal == '\0') << c.Refusal;
    }

    // Island keeps its own regions and now shares the Baltic with Lake, so the refusal names it as
    // the stop on the way instead of the ocean that cannot be left.
    game.At("Island").SeaRegion.push_back(REGION_BALTIC);
    EXPECT_EQ(Give(Fleet("Sea"), ORDER_MOVE_SEA, "Lake"), "Cannot move from Sea to Lake.\n(must move via Island)");
    // Held by the axis, the sea is not the bomber's own territory, which has a different refusal
    // in the table. The change comes after the table because its rows use Sea too.
    game.At("Sea").Team = AXIS;
    EXPECT_EQ(Give(Planes("South"), ORDER_STRATEGICBOMBING, "Sea"), "Cannot order strategic bombing in ocean!");
}

// Both squadrons fly from the same base to the same target, which the table shows to be out of
// range at 1,000km. The tanker has no order: its presence is enough, but not for a squadron that
// cannot refuel.
TEST_F(Orders, TankerAtTheBaseExtendsThoseWhoCanRefuel) {
    Planes("Hills", {.Class = TANKER});
    EXPECT_EQ(Give(Planes("Hills", {.AARCapable = true}), ORDER_STRIKE, "North"), "");
    EXPECT_NE(Give(Planes("Hills"), ORDER_STRIKE, "North"), "");
}

TEST_F(Orders, RefusalKeepsTheOldOrderAndAMoveHomeCancelsIt) {
    // The radius is raised because the default figures give 65km by road, too little even from
    // South to Border.
    Division& division = Troops("Hills", {.MovementRadius = 200});
    ASSERT_EQ(Give(division, ORDER_MOVE_GROUND, "Front"), "");
    EXPECT_NE(Give(division, ORDER_MOVE_GROUND, "Far"), "");
    EXPECT_EQ(LocationListString(division.Order->Path), "Hills, South, and Front");

    // An order to the base where the division already stands succeeds, yet leaves no order on the
    // unit or in the game's list.
    EXPECT_EQ(Give(division, ORDER_MOVE_GROUND, "Hills"), "");
    EXPECT_EQ(division.Order, nullptr);
    EXPECT_EQ(game.order.size(), 0);
}

// The returned texts are not looked at, but a refusal would still show: without the voyage the
// division would not be aboard, and a refused paradrop would leave the voyage in force.
TEST_F(Orders, TroopsGoAshoreWhenTheirVoyageIsCalledOff) {
    Division& division = Troops("South");
    Give(division, ORDER_MOVE_SEATRANSPORT, "Island");
    EXPECT_TRUE(division.AboardShips);
    Give(division, ORDER_PARADROP, "Border");
    EXPECT_FALSE(division.AboardShips);
}

TEST_F(Orders, LimitsRefuseNewcomersButLetAUnitChangeItsOrder) {
    Squadron& first = Planes("South");
    // The list holds nothing but strikes at this point, so its size serves as their number in the
    // loop below. A refused order would add nothing, and the loop would not end.
    Give(first, ORDER_NUCLEARSTRIKE, "Border");
    while (game.order.size() < NUCLEAR_STRIKES_PER_MONTH) Give(Planes("South"), ORDER_NUCLEARSTRIKE, "Border");
    EXPECT_EQ(Give(Planes("South"), ORDER_NUCLEARSTRIKE, "Border"),
              "A maximum of 500 nuclear strikes are authorized per month.\n");
    // This squadron already has one of the 500 strikes, so a new target replaces it and the number
    // stays the same.
    EXPECT_EQ(Give(first, ORDER_NUCLEARSTRIKE, "Front"), "");

    while (game.uman.dvn.FreeSlots() > 0) Give(game.PlaceDivision("South", US), ORDER_MOVE_GROUND, "Front");
    while (game.order.FreeSlots() > 0) Give(Planes("South"), ORDER_CAP, "Front");
    EXPECT_EQ(Give(Planes("South"), ORDER_CAP, "Front"), "Too many orders");
    // The list is full, but the squadron gives up its strike for the new order and so needs no
    // further slot.
    EXPECT_EQ(Give(first, ORDER_CAP, "Front"), "");
}

}  // namespace
}  // namespace varnholt
