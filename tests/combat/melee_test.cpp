/*
 * Throws random units and random orders together for three turns a game, and checks that the
 * accounts still add up and that no broken number reaches the logs. FightMelee does the work: it
 * scatters the units, then gives orders, resolves and collects the logs turn by turn, with Resolve
 * auditing the books each time. Everything is drawn from the game's own seeded generator, so a
 * failing seed can be replayed. The last test turns to the audit itself and shows that it notices
 * a false entry.
 */
#include "combat/staged_battle.h"
#include "game/removal.h"

namespace varnholt {
namespace {

constexpr OrderType GROUND_ORDERS[] = {ORDER_MOVE_GROUND, ORDER_PARADROP,  ORDER_MOVE_SEATRANSPORT,
                                       ORDER_AIRASSAULT,  ORDER_HELI_RAID, ORDER_SEA_RAID};
constexpr OrderType AIR_ORDERS[] = {ORDER_REBASE,       ORDER_CAP,   ORDER_STRIKE, ORDER_NAVALSTRIKE,
                                    ORDER_KAMIKAZE,     ORDER_RECON, ORDER_SEAD,   ORDER_STRATEGICBOMBING,
                                    ORDER_NUCLEARSTRIKE};
constexpr OrderType NAVAL_ORDERS[] = {ORDER_MOVE_SEA, ORDER_BOMBARD, ORDER_CONVOYATTACK, ORDER_NAVAL_NUCLEAR_STRIKE};

// Units of any type, in sizes from nothing to the largest that a file may give, all over the map.
void ScatterOddUnits(StagedBattle& game) {
    constexpr int MEN[] = {0, 1, 21, 500, 10000, 1000000};
    // Zero is listed twice, which tips the draw towards units without equipment.
    constexpr int EQUIPMENT[] = {0, 0, 1, 60, 20000};
    constexpr int AIRCRAFT[] = {0, 1, 2, 20, 1000};
    Random& random = game.random;
    const TypeTables& tables = game.tables;
    for (int i = 0; i < 12; ++i) {
        const Nation nation = i % 2 == 0 ? US : NORTH_KOREA;
        const std::string place = random.Pick(game.lman).Name;
        const GroundLosses size{random.Pick(MEN), random.Pick(EQUIPMENT), random.Pick(EQUIPMENT)};
        game.Troops("Troops", place, nation, size, random.Pick(tables.Divisions).Index);
        // Starts at 1 to pass over row 0, which is GenericAircraft in this table.
        const AircraftType& type = tables.Aircraft[random.Int(1, Count(tables.Aircraft))];
        game.PlaceSquadron(place, nation, type.Name, random.Pick(AIRCRAFT));
        const WarshipType& shipClass = tables.Warships[random.Int(1, Count(tables.Warships))];
        game.PlaceTaskForce(place, nation, shipClass.Name, random.Int(0, 4));
    }
}

template <typename Units>
void OrderAtRandom(StagedBattle& game, const Units& units, std::span<const OrderType> orders) {
    for (Unit& unit : units) {
        const OrderType type = game.random.Pick(orders);
        // The answer is ignored, since a random order may well be refused; StagedBattle::Give is
        // the strict way.
        AddOrder(game, unit, game.random.Pick(game.lman), type);
    }
}

// Returns everything that was logged.
std::string FightMelee(int seed) {
    StagedBattle game(seed);
    // Gives a zero divisor to any formula that divides by the size of a place, which the search
    // for nan and inf would bring to light.
    game.At("Border").Size = 0;
    // Works from left to right and yields turns of 0, 10, 20 or 30 days: seed 6 gives 6 % 4 = 2,
    // then 20.
    game.TimeIncrement = seed % 4 * 10;
    ScatterOddUnits(game);

    std::string logs;
    for (int turn = 0; turn < 3; ++turn) {
        ClearOrders(game);
        OrderAtRandom(game, game.uman.dvn, GROUND_ORDERS);
        OrderAtRandom(game, game.uman.sqn, AIR_ORDERS);
        OrderAtRandom(game, game.uman.tf, NAVAL_ORDERS);
        // Removal runs as the last phase, inside Resolve, so the audit also covers the books after
        // empty units are gone.
        game.Resolve({ResolveAir, ResolveSea, ResolveLand, RemoveEmptyUnits});
        for (const AAR& report : game.LocationAAR) logs += report.GetLog();
    }
    return logs;
}

TEST(Melee, BooksBalanceWhateverTheUnitsAndOrders) {
    for (int seed = 0; seed < SEEDS; ++seed) {
        SCOPED_TRACE(seed);
        const std::string logs = FightMelee(seed);
        // The spaces around "inf" keep it from matching "infantry". The last entry is the common
        // start of 2,147,483,647 and 2,147,483,648, where a 32-bit int ends.
        for (const char* garbage : {" nan", " inf ", " -1x", "2,147,483,64"}) {
            EXPECT_EQ(logs.find(garbage), std::string::npos) << garbage;
        }
    }
}

TEST(Melee, SameSeedGivesTheSameWar) {
    // Comparing inside EXPECT_TRUE keeps a failure from printing both logs in full.
    EXPECT_TRUE(FightMelee(7) == FightMelee(7));
}

TEST(Books, NoticeALossThatNoReportTellsOf) {
    StagedBattle game;
    // Must be opened before the tampering, as it compares the game with how it stood at this
    // point.
    Books books(game);
    ++game.ShipCasualties[AXIS];
    game.PlaceDivision("Front", US).Morale = NAN;
    EXPECT_THAT(books.Discrepancies(),
                ElementsAre("Communist ships: counted 1, reported 0", "Division has a value that is no number"));
}

}  // namespace
}  // namespace varnholt
