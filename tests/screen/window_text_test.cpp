/*
 * Checks the texts and records behind the information windows: equipment ratings, unit details,
 * record holders, staff papers and the encyclopedia. Most tests set up a small game, change the
 * few fields that matter and compare the resulting text or list with the expected one. Where a
 * text is long, a matcher pins its start, its end or a passage including the line breaks around
 * it, so a line added in between is noticed as well. Several look up a table row by its
 * properties, which keeps them independent of that row's name.
 */
#include <gmock/gmock.h>

#include "base/calendar.h"
#include "game/orders.h"
#include "mapview/replay/art_catalogue.h"
#include "screen/game_screen_test.h"
#include "screen/windows/articles.h"
#include "screen/windows/equipment_text.h"
#include "screen/windows/record_holders.h"
#include "screen/windows/unit_detail_text.h"
#include "support/log_capture.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view FLETCHER = "Fletcher-Class";
constexpr std::string_view PHANTOM = "F-4D Phantom II";

// Chooses by armour, since the caller goes on to ask the type for its vehicle.
const DivisionType& ArmouredType(const World& world) {
    return FirstType(world.tables.Divisions, [](const DivisionType& type) { return type.MaxArmour > 0; });
}

TEST(EquipmentText, ARatingMustExceedItsThreshold) {
    // 70, 40 and 50 lie on a limit and still get the lower grade, while 201 has just passed one.
    EXPECT_EQ(GetManeuverRating(70), "Good");
    EXPECT_EQ(GetManeuverRating(40), "Very poor");
    EXPECT_EQ(GetShipAARating(201), "Excellent");
    EXPECT_EQ(GetShipAARating(50), "Poor");
    EXPECT_EQ(GetShipASWRating(0), "No");
}

TEST(EquipmentText, TenthsCarryIntoTheThousands) {
    // Rounding has to come before grouping: 999.96 becomes 1000.0 and only then needs its comma. A
    // half rounds up, where plain formatting of 0.25 would give 0.2, and -0.04 must not leave a
    // minus sign before the zero.
    EXPECT_EQ(GroupedTenths(999.96), "1,000.0");
    EXPECT_EQ(GroupedTenths(0.25), "0.3");
    EXPECT_EQ(GroupedTenths(-0.04), "0.0");
}

TEST(UnitDetailText, ADivisionListsOnlyWhatItHas) {
    SmallGame game;
    Division& division = game.PlaceDivision("Sea", US, 12345);
    division.Supply = 1000;
    const std::string text = DivisionText(division, game.DateStatic);
    EXPECT_THAT(text, StartsWith(Nations::GetNationality(US) + " ground forces aboard transport ships in Sea\n"));
    // The blank lines on both sides are part of the check: a line for tanks or guns next to the
    // men would break the match.
    EXPECT_THAT(text, HasSubstr("\n\n12,345 men\n\nExperience: "));
    EXPECT_THAT(text, HasSubstr("Supply level: Low\n"));
    // Zero has a wording of its own and is not merely "Low".
    division.Supply = 0;
    EXPECT_THAT(DivisionText(division, game.DateStatic), HasSubstr("Supply level: Out of supply\n"));
}

TEST(UnitDetailText, UniformsChangeWithTheDecade) {
    // Needs a type whose picture changes at both turns of the decade; with equal indices a wrong
    // decade would pass unnoticed.
    const DivisionType& type = FirstType(BuiltInTables().Divisions, [](const DivisionType& row) {
        return row.ImageIndex != row.ImageIndex60s && row.ImageIndex60s != row.ImageIndex70s;
    });
    // Each change is tested from both sides, in the last month of the old decade and the first of
    // the new one.
    const std::pair<int, int> cases[] = {{DateInt(12, 1959), type.ImageIndex},
                                         {DateInt(1, 1960), type.ImageIndex60s},
                                         {DateInt(12, 1969), type.ImageIndex60s},
                                         {DateInt(1, 1970), type.ImageIndex70s}};
    for (const auto& [date, index] : cases) EXPECT_EQ(IllustrationOf(type, date).Scenery, Art().DivisionPicture(index));
}

TEST(UnitDetailText, ASquadronShowsTheLoadoutOfItsOrderAndItsKills) {
    SmallGame game;
    Squadron& squadron = game.PlaceSquadron("South", US, PHANTOM);
    EXPECT_THAT(SquadronText(squadron), HasSubstr("Maximum speed: 1,245 knots\nRange: 1,400 km\n"));
    EXPECT_THAT(SquadronText(squadron), HasSubstr("Maneuverability: Average (60)\n"));
    EXPECT_THAT(SquadronText(squadron), HasSubstr("\nLoadout:\n    4x AIM-9E"));

    // A fighter with a patrol loadout but none for naval strike or SEAD, so that exactly one other
    // loadout is left for the line expected below.
    squadron.Type = &FirstType(game.tables.Aircraft, [](const AircraftType& type) {
        return type.IsFighter() && type.CAPLoadout && !type.NavalStrikeLoadout && !type.SEADLoadout;
    });
    // The order is what replaces the list of loadouts with the current one, so it must be accepted
    // before the text is read.
    ASSERT_EQ(AddOrder(game, squadron, game.At("South"), ORDER_CAP), "");
    // Kills are told by the victim's class and not its model: two Phantoms read "2 Fighters" and a
    // Fletcher "1 Destroyer".
    for (int kill = 0; kill < 2; ++kill) squadron.AddKill(*FindByName(game.tables.Aircraft, PHANTOM));
    squadron.AddKill(*GetShipTypeByName(game.tables.Warships, FLETCHER));
    EXPECT_THAT(SquadronText(squadron),
                EndsWith("Current loadout:\n" + squadron.Type->CAPLoadout->ToLongString() +
                         "(1 other loadout available)\n\nKills: \n    2 Fighters\n    1 Destroyer\n"));
}

TEST(UnitDetailText, CarriersComeFirstAndSistersKeepTheirOrder) {
    SmallGame game;
    TaskForce& fleet = game.PlaceTaskForce("Sea", US, FLETCHER);
    fleet.AddShips(game, *GetShipTypeByName(game.tables.Warships, "Essex-Class"), 1);
    fleet.AddShips(game, *fleet.Ships[0]->Type, 1);
    // The fleet was built as destroyer, carrier, destroyer. The carrier moves to the front, and
    // the two of the same class keep their order, which asks for a stable sort.
    EXPECT_THAT(ShipsByClass(fleet), ElementsAre(fleet.Ships[1], fleet.Ships[0], fleet.Ships[2]));
}

TEST(UnitDetailText, RepairsAreEstimatedOnlyInAFriendlyWorkingPort) {
    SmallGame game;
    const TaskForce& fleet = game.PlaceTaskForce("South", US, FLETCHER);
    Ship& ship = *fleet.Ships[0];
    Location& port = game.At("South");
    EXPECT_THAT(ShipText(ship, fleet), HasSubstr("Condition: Undamaged\n"));

    ship.Damage = 60;
    // Sets holder, supply role and size together, so no case inherits a value from the one before.
    const auto textAt = [&](Side holder, SupplyRole role, int size) {
        std::tie(port.Team, port.SupplyType, port.Size) = std::tuple{holder, role, size};
        return ShipText(ship, fleet);
    };
    // The first case meets all three conditions, and each later one breaks a single condition:
    // size 0, no port, held by the enemy. The crew line then follows the damage directly, with no
    // estimate between them.
    EXPECT_THAT(textAt(ALLIED, SUPPLY_PORT, 1), HasSubstr("% damaged\nRepairs in progress,\n   3 months remaining\n"));
    EXPECT_THAT(textAt(ALLIED, SUPPLY_PORT, 0), HasSubstr("% damaged\nCrew"));
    EXPECT_THAT(textAt(ALLIED, SUPPLY_NONE, 1), HasSubstr("% damaged\nCrew"));
    EXPECT_THAT(textAt(AXIS, SUPPLY_PORT, 1), HasSubstr("% damaged\nCrew"));
}

TEST(Typeset, ReadsFiguresHeadingsAndLists) {
    EXPECT_THAT(
        Typeset("\nRange: 5 km \nKills: \n    Sagger (PH: 5%)\nDone\n\n\nEnd\n"),
        ElementsAre(FactLine{.Label = "Range:", .Text = "5 km"},
                    FactLine{.Text = "Kills:", .Heading = true, .OpensParagraph = true},
                    FactLine{.Text = "Sagger (PH: 5%)", .Indented = true},
                    FactLine{.Text = "Done", .OpensParagraph = true}, FactLine{.Text = "End", .OpensParagraph = true}));
}

// Compares the title in full but the text by its beginning, because the holder's name is followed
// by further details.
auto Held(const char* title, const std::string& holder) {
    return testing::AllOf(Field(&FactCard::Title, title), Field(&FactCard::Text, StartsWith(holder)));
}

TEST(RecordHolders, TiesGoToTheFirstAndSunkShipsHoldNothing) {
    SmallGame game;
    EXPECT_TRUE(RecordHolders(game).empty());

    Division& first = game.PlaceDivision("Front", US, 1000);
    Division& second = game.PlaceDivision("North", NORTH_KOREA, 20000);
    first.Name = "First";
    second.Name = "Second";
    // Equal experience, so the record goes to the division placed first, while the greater
    // strength belongs to the second.
    first.Experience = second.Experience = 40;
    game.PlaceSquadron("South", US, PHANTOM).BombTonnage = 3;
    // Copies the pointers, so the indices below hold whatever the task force does when its third
    // ship sinks.
    const std::vector<Ship*> ships = game.PlaceTaskForce("Sea", US, FLETCHER, 3).Ships;
    for (int ship = 0; ship < 3; ++ship) {
        ships[ship]->Name = std::to_string(ship);
        ships[ship]->Experience = 30;
        ships[ship]->MerchantKills = 2;
        // All three ships have two merchant kills, and here tonnage decides before placement: ship
        // 2 has the most but is sunk, so ship 1 with 1,000 beats ship 0 with none. Their equal
        // experience goes to ship 0.
        ships[ship]->MerchantTonnage = 1000 * ship;
    }
    // No other ship has flak kills, so once this one is sunk the record must be missing from the
    // list.
    ships[2]->FlakKills = 9;
    ships[2]->ApplyDamage(1e9f);

    EXPECT_THAT(RecordHolders(game),
                ElementsAre(Held("Most experienced land unit:", "First"), Held("Most powerful land unit:", "Second"),
                            Held("Most bombs dropped:", "Squadron (at South)"), Held("Most experienced warship:", "0"),
                            Held("Most merchant ships sunk:", "1")));
}

TEST(StaffPapers, IntelligenceIsAddressedToWhoeverCommands) {
    SmallGame game;
    // A line of spaces counts as no report, so there is no dispatch at all.
    game.IntelLines[0] = " ";
    EXPECT_FALSE(IntelligenceDispatch(game, 0));

    game.IntelLines[0] = "Tanks at Border.";
    const auto addressee = [&](int player) { return IntelligenceDispatch(game, player).value().Address; };
    EXPECT_EQ(addressee(0), "1 June 1950\nAttention: Commander of " + game.teams.GetDescriptor(ALLIED) + " forces");
    // A player who has chosen a nation is addressed by it, and otherwise by the side.
    game.start.PlayerNation[0] = SOUTH_KOREA;
    EXPECT_THAT(addressee(0), HasSubstr("of South Korean forces"));
    game.start.PlayerCount = 2;
    game.start.PlayerTeam[1] = AXIS;
    EXPECT_THAT(addressee(1), HasSubstr(game.teams.GetDescriptor(AXIS)));
}

TEST(StaffPapers, DiplomacyGroupsOnlyTheNationsPresent) {
    SmallGame game;
    game.PlaceTaskForce("Sea", US, FLETCHER);
    game.DiplomaticStatus.Set(US, DIPLOMACY_LIMITED);
    const std::vector<DiplomacyGroup> groups = NationsByInvolvement(game);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Heading, "Air support (sending aircraft)");
    EXPECT_THAT(groups[0].Members, ElementsAre(US));
    // Both Koreas are listed although no unit of theirs is placed here. Levels of involvement
    // without a nation get no group, hence two groups in all.
    EXPECT_THAT(groups[1].Members, ElementsAre(NORTH_KOREA, SOUTH_KOREA));
}

TEST(Encyclopedia, GoesRoundTheTypesInUse) {
    SmallGame game;
    const int late = game.PlaceSquadron("South", US, PHANTOM).Type->DictionaryIndex;
    const int early = game.PlaceSquadron("North", NORTH_KOREA, "MiG-15bis").Type->DictionaryIndex;
    Encyclopedia book{game};
    book.setEncyclopediaMode(Encyclopedia::ENCYCLOPEDIA_AIRCRAFT);
    // The book opens at the earlier type, though it was placed last. With two types in use,
    // Previous from the first goes round to the last, and Next comes back.
    EXPECT_EQ(book.DisplayIndex(), early);
    book.encyclopediaPrevious();
    EXPECT_EQ(book.DisplayIndex(), late);
    book.encyclopediaNext();
    EXPECT_EQ(book.DisplayIndex(), early);

    // A table with no type in use is searched a thousand rows deep, once round and on.
    const LogCapture log;
    // Changing the table already searches forward and logs the first complaint; Previous logs the
    // second. The capture starts after the aircraft checks, so these two must be all it holds.
    book.setEncyclopediaMode(Encyclopedia::ENCYCLOPEDIA_SHIPS);
    book.encyclopediaPrevious();
    EXPECT_EQ(book.Article().Title, "");
    EXPECT_EQ(book.EmptyText(), "No warships present in this campaign");
    const int rows = Count(game.tables.Warships);
    // The search ends 999 rows on, counted round the table: with 60 rows that would be row 39,
    // since 999 = 16 * 60 + 39.
    EXPECT_THAT(log.Complaints, ElementsAre(fmt::format("Failed to find next unit ({})! Showing unit 1", 999 % rows),
                                            "Failed to find previous unit! Showing unit 1"));
}

TEST(Encyclopedia, RemembersAClassWhoseShipsHaveSunk) {
    SmallGame game;
    Ship& ship = *game.PlaceTaskForce("Sea", US, FLETCHER).Ships[0];
    ship.ApplyDamage(1e9f);
    // The only ship of the class is sunk, yet the class keeps its place in the book. The total in
    // the article comes from the list of ship names, not from the ships placed.
    EXPECT_TRUE(ShipInUse(game, *ship.Type));
    EXPECT_THAT(ArticleOn(game, *ship.Type).Text, EndsWith(std::to_string(ship.Type->ShipNames.size()) +
                                                           " ships in class, of which 1 have been lost in action.\n"));
}

TEST(Encyclopedia, TellsTheTwoChinasApart) {
    SmallGame game;
    const DivisionType& type = ArmouredType(game);
    // All three divisions use the same vehicle. The repeated nation must be named once, and the
    // two Chinas must not be merged into one.
    for (const Nation nation : {REPUBLIC_OF_CHINA, COMMUNIST_CHINA, REPUBLIC_OF_CHINA}) {
        game.PlaceDivision("South", nation, 1000, type.Index);
    }
    EXPECT_EQ(ArticleOn(game, type.GetVehicle(game.DateStatic)).Subtitle, "used by Republic of China, China");
}

}  // namespace
}  // namespace varnholt
