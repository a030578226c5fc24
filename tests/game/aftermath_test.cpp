/*
 * Checks what the game does once the fighting is over: how reports word the losses, how lost
 * aircraft are counted, where the squadrons of a sunk carrier go, and when a base or a whole
 * nation changes sides. Each test sets up a `SmallGame`, mostly by placing units at named places,
 * calls the function in question and reads the result from the reports, the casualty counts, the
 * news queue or the locations. The functions change the game in place, so the order of the calls
 * within a test is part of what it checks.
 */
#include <gmock/gmock.h>

#include "game/casualties.h"
#include "game/removal.h"
#include "game/territory.h"
#include "game/transport_aircraft.h"
#include "support/small_game.h"
#include "world/units/raising.h"

namespace varnholt {
namespace {

using testing::HasSubstr;

TEST(Report, LogSetsCategoriesApartAndEndsSentences) {
    SmallGame game;
    AAR& report = game.ReportAt("Front");
    // The colon already ends this line, so no full stop is added, while "A miss" gets one. The
    // blank line comes only before the first entry of a category; the second follows directly.
    report.AddLogLine("Shots:", CATEGORY_NAVALCOMBAT);
    report.AddLogLine("A miss", CATEGORY_NAVALCOMBAT);
    EXPECT_EQ(report.GetLog(),
              "\nWeather in Front: scattered clouds, 12°C.\nAir operations conducted with 80% "
              "effectiveness.\n\nShots:\nA miss.\n");
}

TEST(Report, LossesListPrisonersApartAndEachShipOnce) {
    SmallGame game;
    AAR& report = game.ReportAt("Front");
    const Ship& destroyer = *game.PlaceTaskForce("Front", US, "Fletcher-Class").Ships[0];
    report.AddLoss(ALLIED, *game.PlaceSquadron("Front", US, "F-86A Sabre").Type, 2, true);
    EXPECT_FALSE(report.Interesting);

    // `Men` includes the prisoners, so the report lists 100 - 40 = 60 men and, apart from them,
    // the 40 taken prisoner.
    report.AddLoss(ALLIED, {.Men = 100, .Prisoners = 40});
    report.AddLoss(destroyer);
    // The same ship a second time must not raise its count to 2x.
    report.AddLoss(destroyer);
    report.AddMerchantLoss(ALLIED, 1, 8000);
    EXPECT_EQ(report.TeamLosses(ALLIED),
              "\t60 men\n\t40 men taken prisoner\n\t2x \tF-86A Sabre (Fighter)\n\t1x \tFletcher-Class Destroyer \n\t1x "
              "\tMerchant Ship (8,000 tons total)\n");
    EXPECT_EQ(report.TeamLosses(AXIS), "");
}

TEST(Report, SquadronRecordedAsLostStaysLost) {
    SmallGame game;
    AAR& report = game.ReportAt("Front");
    const Squadron& squadron = game.PlaceSquadron("South", US, "F-86A Sabre");
    // The loss stands in the middle on purpose: it must replace the earlier success and withstand
    // the later abort. The three calls must also leave a single entry for the squadron.
    for (const SquadronFate fate : {FATE_SUCCESS, FATE_LOSS, FATE_ABORT})
        report.AddInvolvedSquadron(squadron, ROLE_CAP, fate, *squadron.Location);
    ASSERT_EQ(report.InvolvedSquadron.size(), 1U);
    EXPECT_EQ(report.InvolvedSquadron[0].Fate, FATE_LOSS);
}

TEST(Report, AirborneTroopsFlyInTheirNationsAircraftOfTheDay) {
    const TypeTables& tables = BuiltInTables();
    // August and September 1954 lie on either side of the month in which the French change
    // aircraft, so a shift by one month would show.
    EXPECT_EQ(ParadropAircraft(tables, FRANCE, DateInt(8, 1954)).Name, "C-119 Flying Boxcar");
    EXPECT_EQ(ParadropAircraft(tables, FRANCE, DateInt(9, 1954)).Name, "Noratlas");
    EXPECT_EQ(ParadropAircraft(tables, NORTH_KOREA, DateInt(1, 1970)).Name, "An-2");
    EXPECT_EQ(TransportHeli(tables, THAILAND, DateInt(2, 1967)).Name, "UH-1B Huey Gunship");
}

TEST(Casualties, SquadronLosesNoMoreThanItHas) {
    SmallGame game;
    Squadron& squadron = game.PlaceSquadron("South", US, "F-86A Sabre", 5);
    // A negative number of losses counts as none and must not add aircraft. The next call asks for
    // 9 of the 5 there are and gets 5, and only those reach the side's total.
    EXPECT_EQ(AddAirLosses(game, squadron, -3), 0);
    EXPECT_EQ(AddAirLosses(game, squadron, 9), 5);
    EXPECT_EQ(game.AircraftCasualties[ALLIED], 5);
}

TEST(Removal, SunkCarrierSendsItsAircraftToASisterShipThatIsInPlay) {
    SmallGame game;
    // Leaves behind a carrier of the same class that is no longer in play. It must not be chosen
    // as the sister ship.
    game.uman.Remove(game.PlaceTaskForce("Sea", US, "Essex-Class"));
    const TaskForce& fleet = game.PlaceTaskForce("Sea", US, "Essex-Class", 2);
    Ship& doomed = *fleet.Ships[0];
    Ship& sister = *fleet.Ships[1];
    const Squadron& lucky = *AddCarrierSquadron(game, doomed);
    const Squadron& unlucky = *AddCarrierSquadron(game, doomed);
    // Starting at 1 leaves exactly one place free: with a capacity of 4, three squadrons are
    // added. The first squadron of the sunk carrier takes that place and the second is lost.
    for (int i = 1; i < sister.Type->SquadronCapacity; ++i) AddCarrierSquadron(game, sister);
    // Noted before the sinking, because the loss may change the strength of the squadron.
    const int aircraft = unlucky.Strength;

    doomed.ApplyDamage(1e9f);
    RemoveEmptyUnits(game);
    EXPECT_EQ(lucky.Carrier, &sister);
    EXPECT_FALSE(game.uman.InPlay(unlucky));
    EXPECT_EQ(game.AircraftCasualties[ALLIED], aircraft);
    EXPECT_EQ(game.ReportAt("Sea").TotalAircraftLosses[ALLIED], aircraft);
}

TEST(Territory, BaseFallsOnlyWhenARemnantHoldsIt) {
    // A base falls when no more than 20 defenders face a larger force: 20 against 21 loses it,
    // while 21 hold out against 500. Equal numbers, 10 against 10 or none at all, leave it with
    // its holder.
    for (const auto& [defenders, attackers, holder] :
         {std::tuple{20, 21, AXIS}, {21, 500, ALLIED}, {10, 10, ALLIED}, {0, 0, ALLIED}}) {
        SmallGame game;
        game.PlaceDivision("Front", SOUTH_KOREA, defenders);
        game.PlaceDivision("Front", NORTH_KOREA, attackers);
        UpdateBaseOwnership(game);
        EXPECT_EQ(game.At("Front").Team, holder) << defenders << " against " << attackers;
    }
}

TEST(Territory, OverrunSquadronsFleeToLandOrBurn) {
    SmallGame game;
    // One squadron could show only one of the two fates; among thirty, both appear in the log of a
    // single capture.
    for (int i = 0; i < 30; ++i) game.PlaceSquadron("Front", US, "F-86A Sabre");
    game.PlaceDivision("Front", NORTH_KOREA);
    UpdateBaseOwnership(game);

    for (const Squadron& squadron : game.uman.sqn) EXPECT_EQ(squadron.Location->Name, "South");
    EXPECT_THAT(game.ReportAt("Front").GetLog(),
                testing::AllOf(HasSubstr("Communists capture Front."),
                               HasSubstr("Squadron rebases to South to escape Communist forces."),
                               HasSubstr("Squadron destroyed on ground by Communist forces.")));
}

TEST(Territory, InsurgencyEndsWithItsLastBase) {
    SmallGame game({Town("Ipoh", 0, MALAYA), Town("Raub", 100, MALAYA)});
    for (Location& location : game.lman) {
        location.Team = AXIS;
        location.GuerrillaSpawnRate[AXIS] = 10;
    }
    game.PlaceDivision("Ipoh", BRITAIN);
    UpdateBaseOwnership(game);
    // Raub is still in Axis hands, so the recapture of Ipoh alone must bring no news.
    EXPECT_TRUE(game.NewsQueue.empty());

    game.PlaceDivision("Raub", BRITAIN);
    UpdateBaseOwnership(game);
    ASSERT_EQ(game.NewsQueue.size(), 1U);
    EXPECT_EQ(game.NewsQueue[0].Message, "Communist insurgency in Malaya has been defeated.");
    // Ipoh was taken in the first step, yet its spawn rate is cleared only with the end of the
    // insurgency, which reaches all the bases of the territory and not just the last one.
    EXPECT_EQ(game.At("Ipoh").GuerrillaSpawnRate[AXIS], 0);
}

TEST(Territory, NationsAnswerAnAlliedCaptureOnlyWhereTheScenarioLetsThem) {
    struct Case {
        Nation Territory;
        const char* News;
        Nation Raised;
    };
    const Case cases[] = {
        {USSR, "Prize falls to the UN; reinforcements are sent from western USSR", USSR},
        {JAPAN, "US deploys reinforcements to defend Japan", US},
        {SOUTH_VIETNAM, "Communist insurgents rise up in southern Vietnam", NORTH_VIETNAM},
    };
    for (const auto& [territory, news, raised] : cases) {
        SmallGame game({Town("Prize", 0, territory), Town("Village", 100, territory)});
        game.At("Village").Size = 10;
        game.DiplomaticStatus.Set(JAPAN, DIPLOMACY_NEUTRAL);
        game.PlaceDivision("Prize", BRITAIN);
        // The forbidden round must come first. Both rounds share one game and its news queue, so
        // news from an allowed round would still be there and spoil the check for none.
        for (const bool allowed : {false, true}) {
            game.victory.NationalDefenceForces = allowed;
            for (int capture = 0; capture < 50; ++capture) {
                // Hands the town back to the Axis so that the British division captures it anew.
                // Fifty captures give an answer that need not follow each of them enough chances
                // to occur.
                game.At("Prize").Team = AXIS;
                UpdateBaseOwnership(game);
            }
            EXPECT_EQ(std::ranges::count(game.NewsQueue, news, &NewsEvent::Message) > 0, allowed) << news;
            EXPECT_EQ(std::ranges::count(game.uman.dvn, raised, &Division::Nationality) > 0, allowed) << news;
        }
    }
}

TEST(Territory, SurrenderDisarmsOnlyThoseAtHome) {
    SmallGame game;
    const Division& atHome = game.PlaceDivision("South", SOUTH_KOREA);
    const Division& abroad = game.PlaceDivision("Border", SOUTH_KOREA);
    NationalSurrender(game, SOUTH_KOREA, AXIS);
    // Front changes hands although no Axis unit stands there; the surrender alone gives it away.
    EXPECT_EQ(game.At("Front").Team, AXIS);
    EXPECT_FALSE(game.uman.InPlay(atHome));
    EXPECT_TRUE(game.uman.InPlay(abroad));
}

}  // namespace
}  // namespace varnholt
