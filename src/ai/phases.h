#pragma once

#include "ai/plan.h"

// The phases of a plan, in the order in which they run. Each gets the units that those before it left idle.
namespace varnholt {

// briefing.cpp
void WriteAssessment(Plan& plan);

// defence.cpp
void PlanParadrops(Plan& plan);
void PlanRecruitment(Plan& plan);
void PlanDefence(Plan& plan);

// offensive.cpp
void PlanOffensives(Plan& plan);

// manoeuvres.cpp
void PlanRetreats(Plan& plan);
void PlanAdvances(Plan& plan);
void PlanRedeployment(Plan& plan);
void PlanScriptedAttacks(Plan& plan);

// air_orders.cpp
void PlanAirOrders(Plan& plan);

// naval_orders.cpp
void PlanNavalOrders(Plan& plan);

}  // namespace varnholt
