/*
 * Wipes the side's notes and old orders, builds one Plan from the game and passes it through the
 * phases in a fixed sequence, so that later phases build on what earlier ones decided.
 */
#include "ai/ai.h"

#include "ai/phases.h"
#include "game/orders.h"

namespace varnholt {

void CalculateAIOrders(GameLogic& game, AI& ai) {
    ai.notes.clear();
    for (Order& order : game.order) {
        if (order.Unit->Team == ai.team) DeleteOrder(game, &order);
    }

    Plan plan(game, ai);
    // The old orders are already gone here.
    if (plan.HostileBaseCount == 0) return;
    WriteAssessment(plan);
    PlanParadrops(plan);
    PlanRecruitment(plan);
    PlanDefence(plan);
    PlanOffensives(plan);
    PlanRetreats(plan);
    PlanAdvances(plan);
    PlanRedeployment(plan);
    PlanScriptedAttacks(plan);
    PlanAirOrders(plan);
    PlanNavalOrders(plan);
}

}  // namespace varnholt
