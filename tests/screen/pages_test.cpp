/*
 * Checks the wording of the game's information pages without a screen: each page is built from a
 * small game, reduced to plain text and compared. The fixture sets the territorial aims of both
 * sides, and the tests then change the game's fields and build the text anew. Later steps in a
 * test build on the values left by earlier ones, so their order matters.
 */
#include <gmock/gmock.h>

#include "screen/pages/base_page.h"
#include "screen/pages/overview_page.h"
#include "screen/pages/review_pages.h"
#include "support/small_game.h"

namespace varnholt {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Pages : public testing::Test {
public:
    Pages() {
        // The UN already holds Front and South. Of its mandatory bases only North is therefore
        // left to capture, and of the two optional ones required it lacks one, which makes "at
        // least 1 of Border".
        Game.victory.AlliedMandatory = {"North", "Front"};
        Game.victory.AlliedOptional = {"Border", "South"};
        Game.victory.AlliedOptionalsRequired = 2;
        Game.victory.AxisMandatory = {"Front", "South"};
        Game.victory.AxisOptionalsRequired = 0;
    }

    std::string Aims() const { return PlainText(GetVictoryConditionText(Game)); }
    std::string Info(std::string_view place) { return PlainText(BasePage(Game, Game.At(place), ALLIED)); }

    SmallGame Game;
};

TEST_F(Pages, EachSideIsToldWhatIsLeftToDo) {
    // The text gives what is still missing: 50,000 less the 12,000 already caused is 38,000.
    Game.victory.AlliedCasualtyTarget = 50000;
    Game.TotalCasualties[AXIS] = 12000;
    Game.victory.VictoryTimeout = DateInt(7, 1953);
    EXPECT_EQ(Aims(),
              "UN needs to capture North plus at least 1 of Border or cause 38,000 more Communist casualties by July "
              "1953\nCommunists needs to capture Front and South or survive until July 1953");

    Game.victor = PLAYING_ON;
    // Losses beyond the target must read as 0 and not as a negative number.
    Game.TotalCasualties[AXIS] = 60000;
    EXPECT_THAT(Aims(), HasSubstr("cause 0 more"));

    // A casualty target of 0 means that there is no such aim, so without territory the UN has
    // nothing left to win by.
    Game.victory.AlliedTerritoryVictory = false;
    Game.victory.AlliedCasualtyTarget = 0;
    EXPECT_THAT(Aims(), HasSubstr("UN has no way to win\n"));
}

// The time limit and the casualty target are both reached, so the conditions alone cannot tell who
// won; victor has to decide.
TEST_F(Pages, TheSideNamedIsTheVictorEvenIfTheOtherMetAnAimToo) {
    Game.victory.VictoryTimeout = Game.DateStatic;
    Game.victory.AlliedCasualtyTarget = Game.TotalCasualties[AXIS] = 1000;
    Game.victor = ALLIED;
    EXPECT_THAT(Aims(), StartsWith("UN have achieved all victory conditions"));

    // The entry under AXIS stands for the side that was struck, as the text speaks of a UN attack.
    Game.NuclearWeaponsUsed[AXIS] = 1;
    EXPECT_EQ(Aims(), "Communists surrenders following UN nuclear attack.");

    Game.victor = AXIS;
    EXPECT_EQ(Aims(), "Communists have survived until time limit.");

    Game.start.Sandbox.SandboxEnabled = true;
    EXPECT_THAT(Aims(), StartsWith("Communists have achieved"));
    Game.victor = PLAYING_ON;
    EXPECT_EQ(Aims(), "Sandbox mode - capture all hostile bases to win.");
}

TEST_F(Pages, AListOfThreeHasACommaBeforeItsConjunction) {
    // The stray spaces around the names must be trimmed.
    const std::string names[] = {" Hue", "Vinh ", "Hanoi"};
    EXPECT_EQ(CreateListString(names, "or"), "Hue, Vinh, or Hanoi");
}

TEST_F(Pages, OwnForcesAreExactAndTheEnemysAreSeparatedEstimates) {
    Game.PlaceTaskForce("Sea", US, "Fletcher-Class", 4);
    Game.PlaceSquadron("Sea", NORTH_KOREA, "F-86A Sabre", 12);
    // With this little intelligence the twelve enemy aircraft appear as a range, while the four
    // own ships are counted exactly.
    Game.At("Sea").IntelLevel[ALLIED] = 30;
    EXPECT_THAT(Info("Sea"), EndsWith("Communists forces present:\n10-20 aircraft\nUN forces present:\n4 ships"));
    EXPECT_EQ(TabCaptions(CountForces(Game, Game.At("Sea"))),
              (std::vector<std::string>{"Info", "Ground", "Air *", "Sea *"}));
}

TEST_F(Pages, ABaseIsDescribedByWhatItIs) {
    Game.DynamicIndustry = true;
    Game.At("Front").Damage = 20;
    Game.At("Front").MerchantTraffic[ALLIED] = 60;
    EXPECT_THAT(Info("Front"), StartsWith("Base size\n50 (20% damaged)\nControlled by\nUN\n"
                                          "Current industrial capacity\n20\nLocal terrain\nCoastal farmland\n"));
    EXPECT_THAT(Info("Front"), EndsWith("\nhigh (60)"));
    EXPECT_THAT(Info("North"), Not(HasSubstr("Merchant")));
    EXPECT_THAT(Info("Sea"), StartsWith("Local terrain\nOcean\n"));
}

TEST_F(Pages, AReportTellsEachEventOnceAndOnlyTheLossesThereWere) {
    AAR& report = Game.ReportAt("Front");
    report.HistoryString = {"Attack", "Retreat", "Attack"};
    report.AddDestroyedUnit("3rd Division", ALLIED);
    report.IndustryDamage[AXIS] = 1200;
    EXPECT_EQ(PlainText(ReportPage(Game, Game.At("Front"))),
              "Attack\nRetreat\nUN units lost:\n3rd Division\nCommunist industry damage:\n1,200");
}

TEST_F(Pages, ReinforcementsAreSortedIntoThePlayersAndTheAlliesAndHideTheEnemys) {
    const auto arrive = [&](std::string_view place, Nation nation, const char* name) {
        Division& division = Game.PlaceDivision(place, nation);
        division.Name = name;
        Game.LocationReinforcementAAR[Game.At(place)].AddInvolvedDivision(division, ROLE_DEFENDING);
    };
    arrive("South", CANADA, "Patricias");
    arrive("South", US, "Marines");
    arrive("North", NORTH_KOREA, "Guards");
    // The player commands the Commonwealth only, so the Canadians are his own and the Americans
    // fall under the other new units.
    Game.start.PlayerNation[0] = CommandOf(COMMONWEALTH);
    // Of the score of 100, 40 is the base and 60 comes from territory. The damage of 130 is cut to
    // 100, so the capacity ends at 0.
    Game.IndustryScore[AXIS] = 100;
    Game.IndustryDamage[AXIS] = 130;
    Game.victory.AxisIndustry = 40;

    const std::string page = PlainText(ReinforcementsPage(Game, ALLIED));
    EXPECT_THAT(page, StartsWith("Communist industrial capacity:\n0\n(40 base + 60 from territory - 100 damage)"));
    // The closing "Re" begins the next heading, which proves that the enemy's Guards are not
    // listed after the Marines.
    EXPECT_THAT(page, HasSubstr("New Commonwealth units:\nPatricias in South\nOther new units:\nMarines in South\nRe"));

    // With two players the page hides nothing and puts both sides' units under one heading.
    Game.start.PlayerCount = 2;
    EXPECT_THAT(PlainText(ReinforcementsPage(Game, ALLIED)), HasSubstr("New units:\nGuards in North\nPatricias"));
}

}  // namespace
}  // namespace varnholt
