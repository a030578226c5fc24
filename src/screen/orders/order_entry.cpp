/*
 * Turns ticks in the base panel's list and presses of order buttons into orders, and splits or
 * merges ticked fleets. A reset of the list rebuilds the buttons, while a change of ticks goes
 * through UpdateSelected, which settles the shared screen mode, the offered orders and the range
 * circles. Giving an order relies on order_, which modeOrder sets before the target is clicked.
 * Giving, splitting and merging all end in ShowOutcome.
 */
#include "screen/orders/order_entry.h"

#include "game/orders.h"
#include "screen/orders/order_choices.h"
#include "screen/orders/regrouping.h"
#include "screen/pages/page.h"

namespace varnholt {
namespace {

using enum ScreenState::Mode;

// An order without a case of its own gets the move icon, so a new order type shows as a move until
// it is added here.
const char* IconOf(OrderType order) {
    // clang-format off
    switch (order) {
        case ORDER_MOVE_SEATRANSPORT:    return "order_sail";
        case ORDER_PARADROP:             return "order_paradrop";
        case ORDER_AIRASSAULT:           return "order_helicopter";
        case ORDER_HELI_RAID:
        case ORDER_SEA_RAID:             return "order_raid";
        case ORDER_RECRUIT:              return "order_recruit";
        case ORDER_CAP:                  return "order_patrol";
        case ORDER_STRIKE:               return "target";
        case ORDER_NAVALSTRIKE:          return "order_anchor";
        case ORDER_STRATEGICBOMBING:     return "order_bomb";
        case ORDER_SEAD:                 return "order_radar";
        case ORDER_RECON:                return "order_recon";
        case ORDER_BOMBARD:              return "target";
        case ORDER_NUCLEARSTRIKE:
        case ORDER_NAVAL_NUCLEAR_STRIKE: return "order_nuclear";
        default:                         return "order_move";
    }
    // clang-format on
}

// The keys are strings because a QVariantMap takes no other: an order with code 7 becomes "7".
// Orders that are not offered have no entry at all, rather than a false one.
QVariantMap ByCode(const std::vector<OrderType>& orders) {
    QVariantMap codes;
    for (const OrderType order : orders) codes[QString::number(ToInt(order))] = true;
    return codes;
}

QVariantList ButtonsFor(const std::vector<OrderType>& orders) {
    std::vector<OrderButton> buttons;
    for (const OrderType order : orders) {
        // Its full name would fit no button.
        const QString text = order == ORDER_SEAD ? "SEAD" : QString::fromStdString(GetDescription(order));
        const bool nuclear = IsOneOf(order, ORDER_NUCLEARSTRIKE, ORDER_NAVAL_NUCLEAR_STRIKE);
        buttons.push_back({ToInt(order), text, IconOf(order), nuclear});
    }
    return ToModel(buttons);
}

// Split and Merge, beside the orders of a fleet.
constexpr int REGROUPING_BUTTONS = 2;

}  // namespace

// Both references are kept, so the screen context and the panel must outlive this object. Nothing
// is computed here; the buttons stay empty until the list first resets.
OrderEntry::OrderEntry(const ScreenContext& screen, BasePanel& base) : screen_{screen}, base_{base} {
    connect(base.Units(), &UnitListModel::modelReset, this, &OrderEntry::UpdateButtons);
    connect(base.Units(), &UnitListModel::TicksChanged, this, &OrderEntry::UpdateSelected);
}

// The code must be one that ButtonsFor handed out, as the cast checks nothing. order_ and the mode
// are set first because UpdateSelected draws the circles from them. With no commanded unit ticked,
// it drops the mode back to default at once.
void OrderEntry::modeOrder(int orderCode) {
    order_ = static_cast<OrderType>(orderCode);
    screen_.state.mode = MODE_ORDER;
    UpdateSelected();
}

// The ticks survive a cancel: if commanded units are still ticked, UpdateSelected raises the
// default mode to MODE_SELECT.
void OrderEntry::modeCancel() {
    screen_.state.mode = MODE_DEFAULT;
    UpdateSelected();
}

void OrderEntry::GiveOrder(Location& target) {
    for (Unit* unit : Commanded(base_.Units()->Ticked())) {
        std::string notice = AddOrder(screen_.game, *unit, target, order_);
        // The escalation warning is asked for only when AddOrder had nothing to say, so a unit
        // raises one alert at most.
        if (notice.empty()) notice = EscalationWarning(screen_.game, *unit, target, order_);
        if (!notice.empty()) screen_.PostAlert(notice);
    }
    ShowOutcome();
}

void OrderEntry::splitSelected() {
    for (TaskForce* taskForce : TickedTaskForces()) {
        // One fleet that cannot be split raises an alert and does not stop the others.
        if (!SplitTaskForce(screen_.game, *taskForce))
            screen_.PostAlert("There are too many task forces to split " + taskForce->Name);
    }
    ShowOutcome();
}

void OrderEntry::mergeSelected() {
    if (!canMerge_) return;
    // The list comes in slot order, so the ticked task force with the lowest Index is the one that
    // is kept.
    MergeTaskForces(screen_.game, TickedTaskForces());
    ShowOutcome();
}

QString OrderEntry::OrderText() const {
    return screen_.state.mode == MODE_ORDER ? QString::fromStdString(GetDescription(order_) + "...") : QString{};
}

void OrderEntry::UpdateSelected() {
    const std::vector<Unit*> units = Commanded(TickedBySlot());
    ScreenState::Mode& mode = screen_.state.mode;
    // Review mode outlasts an empty selection. Order mode outlasts a change of ticks as long as
    // one commanded unit remains, so units can be added or dropped while aiming.
    if (mode != MODE_REVIEW && units.empty()) mode = MODE_DEFAULT;
    if (mode == MODE_DEFAULT && !units.empty()) mode = MODE_SELECT;

    // A fleet's many types would crowd out the list if each had a line.
    selectedUnitText_ = QString::fromStdString(SummariseSelection(units)).trimmed().replace('\n', ", ");
    offered_ = ByCode(OfferedOrders(screen_.game, units));
    canMerge_ = TickedTaskForces().size() > 1;
    ShowRangeCircles();
    emit changed();
    // The mode was written straight into the shared state, so the state's own signal has to be
    // sent from here.
    emit screen_.state.changed();
}

// Works from the rows that could be ticked, not those that are, which is what keeps the buttons
// still while the player ticks.
void OrderEntry::UpdateButtons() {
    std::vector<Unit*> units;
    for (const UnitMenuItem& row : base_.Units()->Rows()) {
        if (row.Unit != nullptr && row.Tickable) units.push_back(row.Unit);
    }
    units = Commanded(std::move(units));
    // On the sea tab with at least one commanded unit, four order places make mostButtons_ 4 + 2 =
    // 6; on another tab they make 4.
    const int regrouping = screen_.state.tab == ScreenState::TAB_SEA && !units.empty() ? REGROUPING_BUTTONS : 0;
    const std::vector<OrderType> places = OrderPlaces(screen_.game, units);
    buttons_ = ButtonsFor(places);
    mostButtons_ = static_cast<int>(places.size()) + regrouping;
    emit listChanged();
}

void OrderEntry::ShowRangeCircles() {
    const ScreenState& state = screen_.state;
    // Cleared before the early return, so that aiming a rebase also removes the circles drawn
    // earlier.
    screen_.map.ResetRangeCircles();
    // A ferry flight is not bound by the radius of a mission.
    if (state.mode == MODE_ORDER && order_ == ORDER_REBASE) return;

    // Outside the air tab the circles also take in ticked units that the player does not command.
    const std::vector<Unit*> units = state.tab == ScreenState::TAB_AIR ? Commanded(TickedBySlot()) : TickedBySlot();
    for (const Reach& reach : ReachOf(screen_.game, units))
        screen_.map.ShowRangeCircle(reach.Kind, *state.SelectedBase, reach.Kilometres, reach.Icons);
}

std::vector<Unit*> OrderEntry::TickedBySlot() const {
    std::vector<Unit*> units = base_.Units()->Ticked();
    std::ranges::sort(units, {}, &Unit::Index);
    return units;
}

// Filters its own copy and keeps the order, so units sorted by slot stay sorted.
std::vector<Unit*> OrderEntry::Commanded(std::vector<Unit*> units) const {
    std::erase_if(units, [&](const Unit* unit) { return !screen_.Commands(*unit); });
    return units;
}

std::vector<TaskForce*> OrderEntry::TickedTaskForces() const {
    std::vector<TaskForce*> taskForces;
    for (Unit* unit : TickedBySlot()) {
        if (auto* taskForce = As<TaskForce>(*unit)) taskForces.push_back(taskForce);
    }
    return taskForces;
}

void OrderEntry::ShowOutcome() {
    screen_.ShowOrders();
    base_.RefreshList();
}

}  // namespace varnholt
