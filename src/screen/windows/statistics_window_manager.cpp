/*
 * Fills the pages of the statistics window and passes the player's requests to the assistant. Each
 * show function calls OpenBlank first, which wipes what earlier pages left, then writes its own
 * content and emits one change signal. The assistant's commands share Delegate, which stays on the
 * current page and replaces only the reply.
 */
#include "screen/windows/statistics_window_manager.h"

#include "ai/assistant.h"
#include "base/text.h"
#include "screen/units/flags.h"
#include "screen/windows/record_holders.h"

namespace varnholt {
namespace {

// The window reads these entries by key, so the key names are part of its interface.
QVariantMap ToEntry(const DiplomacyGroup& group, int date) {
    QVariantList nations;
    for (const Nation nation : group.Members) {
        nations.append(QVariantMap{{"name", QString::fromStdString(Nations::GetName(nation))},
                                   {"flag", FlagFile(nation, date)},
                                   {"communist", Nations::GetTeam(nation) == AXIS}});
    }
    return {{"heading", QString::fromStdString(group.Heading)}, {"nations", nations}};
}

// Delegate takes this count before and after a command to learn how many units received orders.
int UnitsUnderOrders(const GameLogic& game) {
    int count = 0;
    ForEachUnit(game.uman, [&](const Unit& unit) { count += unit.Order != nullptr ? 1 : 0; });
    return count;
}

}  // namespace

void StatisticsWindowManager::showIntelligence() {
    OpenBlank(PAGE_INTELLIGENCE, "Intelligence Reports");
    if (const auto dispatch = IntelligenceDispatch(game_, activePlayer_)) {
        dispatch_ = *dispatch;
    } else {
        // The dispatch stays empty here, as OpenBlank left it, and the notice stands in its place.
        notice_ = "No intelligence reports available.";
    }
    emit changed();
}

void StatisticsWindowManager::showStatistics() {
    OpenBlank(PAGE_STATISTICS, "Statistics");
    records_ = ToModel(RecordHolders(game_));
    emit changed();
}

void StatisticsWindowManager::showDiplomacy() {
    OpenBlank(PAGE_DIPLOMACY, "Diplomacy");
    for (const DiplomacyGroup& group : NationsByInvolvement(game_)) diplomacy_.append(ToEntry(group, game_.DateStatic));
    emit changed();
}

void StatisticsWindowManager::showEncyclopedia() {
    OpenBlank(PAGE_ENCYCLOPEDIA, "Encyclopedia");
    // The encyclopedia keeps its own state, which OpenBlank does not touch, so each opening sets
    // it back to the aircraft table.
    encyclopedia_.setEncyclopediaMode(Encyclopedia::ENCYCLOPEDIA_AIRCRAFT);
    emit changed();
}

void StatisticsWindowManager::showAIAssistant() {
    OpenBlank(PAGE_ASSISTANT, "AI Assistant");
    emit changed();
}

void StatisticsWindowManager::showAIComms() {
    // Names the side of the first player, whoever is active.
    const std::string side = game_.teams.GetDescriptor(game_.start.PlayerTeam[0]);
    OpenBlank(PAGE_COMMUNICATIONS, QString::fromStdString(side + " Communications"));
    dispatch_ = AlliedDispatch(game_);
    emit changed();
}

void StatisticsWindowManager::moveDivisionsToFront() {
    Delegate(MoveDivisionsToFront);
}

void StatisticsWindowManager::setupCAPOverLandUnits() {
    Delegate(SetupCAPOverLandUnits);
}

void StatisticsWindowManager::setupCAPOverCities() {
    Delegate(SetupCAPOverCities);
}

void StatisticsWindowManager::rebaseFightersToFrontlines() {
    Delegate(RebaseFightersToFrontlines);
}

// Emits nothing itself. The caller must signal the change after filling the page, so that the
// window does not show it half written.
void StatisticsWindowManager::OpenBlank(Topic page, const QString& heading) {
    page_ = page;
    heading_ = heading;
    notice_.clear();
    dispatch_ = {};
    records_.clear();
    diplomacy_.clear();
    assistantReply_.clear();
}

// The window hides the map and its new arrows, so the assistant says what it has done.
void StatisticsWindowManager::Delegate(void (*command)(GameLogic&, int player)) {
    const int before = UnitsUnderOrders(game_);
    command(game_, activePlayer_);
    // Counts only units that had no order before: with 5 under orders earlier and 8 now, the reply
    // speaks of 3. A unit whose order was merely replaced does not add to it.
    const int given = UnitsUnderOrders(game_) - before;
    assistantReply_ = given > 0 ? QString::fromStdString("Orders given to " + CountStr(given, "unit") + ".")
                                : "No idle unit could be given this order.";
    emit changed();
    // Sent whatever the count, after the reply is in place.
    emit OrdersGiven();
}

}  // namespace varnholt
