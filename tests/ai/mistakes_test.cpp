// The lower difficulties play worse only if every decision that can be botched asks for the roll.
#include <functional>

#include <gtest/gtest.h>

#include "planning_game.h"

namespace varnholt {
namespace {

// A kind of order that only decisions open to a mistake give, and a position in which the planner gives it.
struct Judgement {
    const char* Name;
    OrderType Order;
    bool Friendly;  // Whether the allied planner, not the communist one, plans.
    std::function<void(PlanningGame&)> SetUp;
    std::function<void(Plan&)> Phase;
};

// Counts by type whatever the target, so an order aimed at an unexpected place still fails the run
// that must give none.
int OrdersOfType(const GameLogic& game, OrderType type) {
    return static_cast<int>(std::ranges::count(game.order, type, &Order::Type));
}

// Stands in for PlanOffensives, so that a supporting phase finds an attack to support without any
// ground troops being ordered. The place has to be on the map, since the result of the lookup is
// used unchecked.
void MarkAttacked(Plan& plan, std::string_view place) {
    Location& target = *plan.game.lman.GetLocation(place);
    plan.AttackCommitment[target] = 1;
    plan.AttackCount[target] = 3;
}

void Squadrons(PlanningGame& game, std::string_view place, std::string_view type, int count, AircraftClass role) {
    // Refit gives each squadron a type of its own, so the new role does not spread to others of
    // the same model.
    for (int i = 0; i < count; ++i) game.Refit(game.PlaceSquadron(place, US, type)).Class = role;
}

const Judgement JUDGEMENTS[] = {
    {"Paradrops", ORDER_PARADROP, false,
     [](PlanningGame& game) {
         // Several units are placed here, as in the other rows, because the faultless run needs at
         // least one of them to get the order.
         for (int i = 0; i < 3; ++i) game.Troops("North", NORTH_KOREA, 3000, &DivisionFigures::Airborne);
     },
     PlanParadrops},
    {"Recruitment", ORDER_RECRUIT, false,
     [](PlanningGame& game) {
         for (int i = 0; i < 10; ++i) game.Troops("South", NORTH_KOREA, 500, &DivisionFigures::GuerillaRecruiter);
     },
     PlanRecruitment},
    {"Retreats", ORDER_MOVE_GROUND, false,
     [](PlanningGame& game) {
         // 30 is the highest morale at which troops still fall back.
         for (int i = 0; i < 5; ++i) game.Troops("Front", NORTH_KOREA, 5000).Morale = 30;
     },
     PlanRetreats},
    {"Advances", ORDER_MOVE_GROUND, false,
     [](PlanningGame& game) {
         game.victory.AllowNavalMoves = {false, false};
         game.Troops("Front", US, 10000);
         for (int i = 0; i < 20; ++i) game.Troops("Border", NORTH_KOREA, 1000);
     },
     [](Plan& plan) {
         MarkAttacked(plan, "Front");
         PlanAdvances(plan);
     }},
    {"NuclearStrikes", ORDER_NUCLEARSTRIKE, true,
     [](PlanningGame& game) {
         // The weapons and the diplomatic level are both set here, ahead of the plan, so that
         // neither stands in the way of a strike in the faultless run.
         game.victory.NuclearWeapons = true;
         game.DiplomaticStatus.SetAll(DIPLOMACY_NUCLEAR);
         Squadrons(game, "Front", "B-52D Stratofortress", 5, LEVEL_BOMBER);
     },
     PlanAirOrders},
    {"StrikesInSupportOfAnAttack", ORDER_STRIKE, true,
     [](PlanningGame& game) { Squadrons(game, "Front", "B-26B Invader", 30, LEVEL_BOMBER); },
     [](Plan& plan) {
         MarkAttacked(plan, "Border");
         PlanAirOrders(plan);
     }},
    // From carriers, by submarine hunters and from land.
    {"NavalStrikes", ORDER_NAVALSTRIKE, true,
     [](PlanningGame& game) {
         // Three separate choices lead to this kind of order. The run that always errs has to find
         // none from any of them, so a single one that skipped the roll would fail it. The
         // faultless run is content with an order from one.
         TaskForce& carrier = game.PlaceTaskForce("Sea", US, "Essex-Class");
         for (int i = 0; i < 10; ++i) {
             Squadron& torpedoes = game.PlaceSquadron("Sea", US, "A-1H Skyraider");
             game.Refit(torpedoes).Class = TORPEDO_BOMBER;
             // Ties the squadron to a ship of the task force at Sea, which makes it carrier-borne,
             // unlike the same model based at South.
             torpedoes.Carrier = carrier.Ships.front();
             game.Refit(game.PlaceSquadron("Front", US, "B-26B Invader")).ASW = 10;
             game.PlaceSquadron("South", US, "A-1H Skyraider");
         }
         for (const char* waters : {"Sea", "Front", "Border"})
             game.PlaceTaskForce(waters, NORTH_KOREA, "Fletcher-Class");
     },
     PlanAirOrders},
    {"Reconnaissance", ORDER_RECON, true,
     [](PlanningGame& game) { Squadrons(game, "Front", "B-26B Invader", 20, RECON); }, PlanAirOrders},
    // Fighters on enemy ground fly no patrols over their own base.
    {"CoverOfAttacks", ORDER_CAP, true,
     [](PlanningGame& game) { Squadrons(game, "Border", "F-86F Sabre", 30, FIGHTER); },
     [](Plan& plan) {
         // North has to count as attacked before the air phase runs, or there would be no attack
         // to cover.
         MarkAttacked(plan, "North");
         PlanAirOrders(plan);
     }},
    // No enemy troops stand where the fleets are, so none fires in place.
    {"Bombardment", ORDER_BOMBARD, true,
     [](PlanningGame& game) {
         for (int i = 0; i < 5; ++i) game.PlaceTaskForce("Sea", US, "Iowa-Class");
     },
     [](Plan& plan) {
         MarkAttacked(plan, "Border");
         PlanNavalOrders(plan);
     }},
};

TEST(Mistakes, APlannerThatAlwaysErrsGivesNoOrderThatOnlyItsJudgementGives) {
    for (const Judgement& judgement : JUDGEMENTS) {
        // The faultless run proves that the position does call for the order. Without it, finding
        // none at 100 % could merely mean that the set-up was wrong.
        for (const float mistakes : {0.0f, 100.0f}) {
            SCOPED_TRACE(testing::Message() << judgement.Name << " at " << mistakes << " %");
            PlanningGame game;
            AI& planner = judgement.Friendly ? game.fai : game.ai;
            planner.MistakeChance = mistakes;
            judgement.SetUp(game);
            // Built after SetUp, so that the plan sees the units and rules of this position, and
            // before Phase, which may mark attacks in it.
            Plan plan(game, planner);
            judgement.Phase(plan);
            if (mistakes == 0) {
                EXPECT_GT(OrdersOfType(game, judgement.Order), 0);
            } else {
                EXPECT_EQ(OrdersOfType(game, judgement.Order), 0);
            }
        }
    }
}

}  // namespace
}  // namespace varnholt
