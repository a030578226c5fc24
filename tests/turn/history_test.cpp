/*
 * Checks the events tied to dates: when they happen, what news they make and what they do to
 * places, units and diplomacy. A test sets up a small map and its units and then calls NewsOf,
 * which sets the date, runs the events and empties the news, so that each call returns its own
 * messages alone. Several calls often share one game, and what an earlier event changed is still
 * in force for the later ones.
 */
#include <gmock/gmock.h>

#include "support/small_game.h"
#include "turn/history/historical_events.h"
#include "turn/news.h"

namespace varnholt {
namespace {

using namespace testing;

// The date given is the day on which the turn ends, and turnDays is how far back it reaches. With
// the usual single day, the turn enters just the month asked for.
std::vector<std::string> NewsOf(GameLogic& game, int month, int year, int turnDays = 1) {
    game.SetDate(MakeDate(year, month, 1));
    game.DisplayTimeIncrement = turnDays;
    RunHistoricalEvents(game);
    return TakeNews(game);
}

std::vector<Location> Archipelago() {
    return {Town("Singapore", 0, BRITAIN), Town("Kuala Lumpur", 100, MALAYA), Town("Kuching", 200, BRITAIN),
            Town("Brunei", 300, BRITAIN),  Town("Djakarta", 400, INDONESIA),  Town("Dili", 500, PORTUGAL)};
}

TEST(History, LongTurnTellsOfEveryMonthItEntersForNationsThatTakePart) {
    SmallGame game;
    game.PlaceDivision("North", USSR);
    game.PlaceDivision("South", US);
    EXPECT_THAT(NewsOf(game, 3, 1953, 90), ElementsAre(StartsWith("Joseph Stalin"), StartsWith("Dwight")));
    // Ninety days before 1 March 1953 is 1 December 1952, so the first turn enters January. Ninety
    // days before 1 April is 1 January, where the second turn begins and which it does not enter,
    // so the January event is gone. Stalin's is told both times, as nothing remembers that it was
    // told before.
    EXPECT_THAT(NewsOf(game, 4, 1953, 90), ElementsAre(StartsWith("Joseph Stalin")));
    EXPECT_THAT(NewsOf(game, 6, 1953), IsEmpty());
    // March again, as in the first call, so it is the new level of the USSR that silences the
    // event.
    game.DiplomaticStatus.Set(USSR, DIPLOMACY_NUCLEAR);
    EXPECT_THAT(NewsOf(game, 3, 1953), IsEmpty());
}

TEST(History, SovietPilotsComeOnlyToAKoreaThatFightsAlone) {
    SmallGame game;
    // Every nation is at open war here, so Korea does not fight alone. In the next call nobody
    // fights at all, and only North Korea at war by itself brings the pilots.
    EXPECT_THAT(NewsOf(game, 8, 1950), IsEmpty());
    game.DiplomaticStatus.SetAll(DIPLOMACY_NEUTRAL);
    EXPECT_THAT(NewsOf(game, 8, 1950), IsEmpty());
    game.DiplomaticStatus.Set(NORTH_KOREA, DIPLOMACY_LAND_WAR);
    EXPECT_THAT(NewsOf(game, 8, 1950), ElementsAre(StartsWith("Soviet Union begins")));
    EXPECT_EQ(game.DiplomaticStatus.GetDiplomaticStatus(USSR), DIPLOMACY_LIMITED);
}

TEST(History, ArmisticeNeedsEachKoreaInItsOwnCapital) {
    SmallGame game({Town("P'yongyang", 0, NORTH_KOREA), Town("Seoul", 100, SOUTH_KOREA)});
    // Only the side changes and the city stays North Korean by nationality, so the armistice has
    // to look at who holds it.
    game.At("P'yongyang").Team = ALLIED;
    EXPECT_THAT(NewsOf(game, 8, 1953), IsEmpty());
    game.At("P'yongyang").Team = AXIS;
    EXPECT_THAT(NewsOf(game, 8, 1953), ElementsAre(StartsWith("Korean Armistice")));
    EXPECT_FALSE(game.DiplomaticStatus.InWar(NORTH_KOREA));
    // SmallGame began with China at full strategic war, so this is a level that the armistice
    // brought down.
    EXPECT_EQ(game.DiplomaticStatus.GetDiplomaticStatus(COMMUNIST_CHINA), DIPLOMACY_LIMITED);
}

TEST(History, StraitCrisesFlareUpAndDieDown) {
    SmallGame game({Town("Beijing", 0, COMMUNIST_CHINA), Town("Taipei", 100, REPUBLIC_OF_CHINA)});
    game.DiplomaticStatus.SetAll(DIPLOMACY_NEUTRAL);
    // The dates run forward in one game. Each row that expects peace follows one that expects war,
    // so it shows that the crisis ended and not merely that none began.
    for (const auto& [month, year, war] :
         {std::tuple{9, 1954, true}, {5, 1955, false}, {8, 1958, true}, {12, 1958, false}}) {
        EXPECT_THAT(NewsOf(game, month, year).at(0), HasSubstr("Taiwan Strait Crisis"));
        EXPECT_EQ(game.DiplomaticStatus.InWar(REPUBLIC_OF_CHINA), war) << year;
    }
}

TEST(History, BritainLeavesTheIndiesForSingapore) {
    SmallGame game(Archipelago());
    const Unit& leaves = game.PlaceTaskForce("Djakarta", BRITAIN, "Fletcher-Class");
    // Brunei is British on this map, so the division there has no part in the withdrawal from
    // Indonesia.
    const Unit& stays = game.PlaceDivision("Brunei", BRITAIN);
    EXPECT_THAT(NewsOf(game, 11, 1946), ElementsAre("Britain withdraws from the conflict in Indonesia."));
    EXPECT_EQ(leaves.Location->Name, "Singapore");
    EXPECT_EQ(stays.Location->Name, "Brunei");
}

TEST(History, AirGroupsGoOrStayWithTheirShipsWhenAustraliaLeaves) {
    SmallGame game(Archipelago());
    Squadron& leaves = game.PlaceSquadron("Djakarta", BRITAIN, "F4U-4 Corsair");
    // Nationalities are crossed on purpose here: a British squadron on an Australian carrier and
    // an Australian one on a British carrier. The first leaves and the second stays, so the ship
    // decides and not the squadron's own nation.
    leaves.Carrier = game.PlaceTaskForce("Djakarta", AUSTRALIA, "Essex-Class").Ships[0];
    Squadron& stays = game.PlaceSquadron("Djakarta", AUSTRALIA, "F4U-4 Corsair");
    stays.Carrier = game.PlaceTaskForce("Djakarta", BRITAIN, "Essex-Class").Ships[0];

    EXPECT_THAT(NewsOf(game, 5, 1946), ElementsAre("Australia withdraws from the conflict in Indonesia."));
    EXPECT_FALSE(game.DiplomaticStatus.InWar(AUSTRALIA));
    EXPECT_EQ(leaves.Location->Name, "Singapore");
    EXPECT_EQ(stays.Location->Name, "Djakarta");
}

TEST(History, MalaysiaIsFormedAndConfronted) {
    SmallGame game(Archipelago());
    game.DiplomaticStatus.SetAll(DIPLOMACY_NEUTRAL);
    const Unit& malayan = game.PlaceDivision("Singapore", MALAYA);
    const Unit& british = game.PlaceDivision("Kuching", BRITAIN);
    EXPECT_THAT(NewsOf(game, 9, 1963), ElementsAre(StartsWith("Federation"), StartsWith("Sarawak"), StartsWith("War")));

    EXPECT_EQ(malayan.Nationality, SINGAPORE);
    EXPECT_EQ(british.Location->Name, "Brunei");
    EXPECT_EQ(game.At("Kuching").Nationality, MALAYSIA);
    // Two divisions were placed above, so the event has to raise three more.
    EXPECT_EQ(game.uman.dvn.size(), 5);
    EXPECT_TRUE(game.DiplomaticStatus.InWar(NEW_ZEALAND));
}

TEST(History, NewOrderTakesIndonesiasPlayerOverAndLaterInvadesTimor) {
    SmallGame game(Archipelago());
    game.start.PlayerTeam[0] = AXIS;
    game.start.PlayerNation[0] = INDONESIA;
    // The computer starts on the side opposite the player. When the coup takes the player's nation
    // over to the Allies, the computer has to change to the Communists, or both would be on one
    // side.
    game.ai.SetTeam(ALLIED);
    const Division& marines = game.PlaceDivision("Djakarta", INDONESIA, 1000, 130);
    const Unit& fleet = game.PlaceTaskForce("Djakarta", INDONESIA, "Fletcher-Class");
    const Unit& garrison = game.PlaceDivision("Dili", PORTUGAL);

    EXPECT_THAT(NewsOf(game, 10, 1965), ElementsAre(StartsWith("Suharto")));
    // The marines were placed as row 130 of the divisions table, so the coup has to change their
    // type as well as their side. The fleet below keeps its old side.
    EXPECT_EQ(marines.Type->Index, 148);
    // The extra parentheses keep the macro from taking the commas inside the braces as the ends of
    // its arguments.
    EXPECT_THAT((std::array{marines.Team, game.At("Djakarta").Team, game.start.PlayerTeam[0], game.fai.team}),
                Each(ALLIED));
    EXPECT_THAT((std::array{fleet.Team, game.ai.team}), Each(AXIS));
    EXPECT_TRUE(game.IsPlayerControlled(marines.Nationality, 0));

    EXPECT_THAT(NewsOf(game, 11, 1975), ElementsAre(StartsWith("Portugal"), "Indonesia declares war on East Timor"));
    EXPECT_FALSE(game.uman.InPlay(garrison));
    EXPECT_EQ(game.At("Dili").Team, AXIS);
    // The garrison of Dili is gone, so the marines are one of the six and the events raised the
    // other five.
    EXPECT_EQ(game.uman.dvn.size(), 6);
}

TEST(History, AlliesLeaveVietnamForHomeOrForGood) {
    SmallGame game({Town("Saigon", 0, SOUTH_VIETNAM), Town("Bangkok", 100, THAILAND)});
    game.victory.VietnamWarDiplomacy = true;
    const Unit& thai = game.PlaceDivision("Saigon", THAILAND);
    for (const Nation nation : {US, US, SOUTH_KOREA, AUSTRALIA, SOUTH_VIETNAM}) game.PlaceDivision("Saigon", nation);

    EXPECT_THAT(NewsOf(game, 1, 1970), IsEmpty());
    // Six divisions stand in Saigon and five leave: three are named and two are counted. The Thai
    // one has Bangkok to go to. The two American, the South Korean and the Australian have no home
    // on this map and leave play, so the Thai and the South Vietnamese remain.
    EXPECT_THAT(NewsOf(game, 1, 1995),
                ElementsAre("Allied units withdraw from Vietnam:\nDivision, Division, Division, and 2 others."));
    EXPECT_EQ(thai.Location->Name, "Bangkok");
    EXPECT_EQ(game.uman.dvn.size(), 2);
}

}  // namespace
}  // namespace varnholt
