/*
 * Holds the script of the guided tutorial as a table of steps, each with its words, a test of
 * whether the player has done it, and a cue that names what to touch next. The tests and cues keep
 * no state: at every call they read the selection, tab, mode, review page and orders afresh from
 * the UIManager. The cues lean on one another backwards, so that a later step whose ground is
 * missing gives the cue of an earlier one. The table's order is the order of the boxes, and other
 * code finds its landmarks by their marks instead of by fixed numbers.
 */
#include "frontend/tutorial/tutorial_steps.h"

namespace varnholt {
namespace {

using enum ScreenState::Mode;
using enum ScreenState::Tab;

// These are compared letter for letter with the names of the game's locations, apostrophe
// included. If a spelling differed from the scenario's, the tests that use it could never hold.
constexpr std::string_view FUKUOKA = "Fukuoka";
constexpr std::string_view INCHON = "Inch'on";
constexpr std::string_view YELLOW_SEA = "Yellow Sea";

// HasSelectedBase is asked first because SelectedBase is dereferenced right after it. With nothing
// selected the answer is simply no.
bool IsSelected(UIManager& ui, std::string_view place) {
    return ui.State()->HasSelectedBase() && ui.State()->SelectedBase->Name == place;
}

bool ShowsList(UIManager& ui, std::string_view place, ScreenState::Tab tab) {
    return IsSelected(ui, place) && ui.State()->tab == tab;
}

bool ShowsDetails(UIManager& ui) {
    return ui.State()->window == ScreenState::WINDOW_UNIT_DETAILS;
}

bool IsIn(UIManager& ui, ScreenState::Mode mode) {
    return ui.State()->mode == mode;
}

// Judges the ticks by the text that sums up the selected units: the word "men" in it stands for
// ground troops. If that wording changes, this test must change with it.
bool TroopsAreTicked(UIManager& ui) {
    return ShowsList(ui, FUKUOKA, TAB_GROUND) && ui.Orders()->SelectedUnitText().contains("men");
}

bool TroopsAwaitTarget(UIManager& ui) {
    return ShowsList(ui, FUKUOKA, TAB_GROUND) && IsIn(ui, MODE_ORDER);
}

// Holds once the aiming is over and a sea transport to Inch'on is among the game's orders. The
// order may start from any place, and a place must still be selected.
bool LandingIsOrdered(UIManager& ui) {
    const auto landsAtInchon = [](const Order& order) {
        return order.Type == ORDER_MOVE_SEATRANSPORT && order.Location->Name == INCHON;
    };
    return ui.State()->HasSelectedBase() && IsIn(ui, MODE_DEFAULT) &&
           std::ranges::any_of(ui.Game().order, landsAtInchon);
}

// One naval order from the Yellow Sea is enough to end this, even if another group there has none.
// It also stops holding when the player leaves the Sea tab.
bool FleetAwaitsOrders(UIManager& ui) {
    const auto isForTheFleet = [](const Order& order) {
        return IsNavalOrder(order.Type) && order.Origin->Name == YELLOW_SEA;
    };
    return ShowsList(ui, YELLOW_SEA, TAB_SEA) && std::ranges::none_of(ui.Game().order, isForTheFleet);
}

// A quick reader turns pages faster than the boxes follow, so a page that has been left behind counts as reached.
bool ReachedIntelligence(UIManager& ui) {
    return ui.State()->ReviewIndex == REVIEW_INTELLIGENCE || !IsIn(ui, MODE_REVIEW);
}

bool ReachedReinforcements(UIManager& ui) {
    // Falls through to the later page's test, so that standing on the intelligence page, or being
    // out of the review altogether, counts here too.
    return ui.State()->ReviewIndex == REVIEW_REINFORCEMENTS || ReachedIntelligence(ui);
}

TutorialCue Control(QString name) {
    return {.Control = std::move(name)};
}

TutorialCue ButtonFor(OrderType order) {
    // The button's objectName is "order" and the number of the enum value, so an order numbered 5
    // would have the button order5. The names in the QML must follow the same rule.
    return Control(QString{"order%1"}.arg(ToInt(order)));
}

TutorialCue Place(UIManager& ui, std::string_view name) {
    return {.Place = ui.Game().lman.GetLocation(name)};
}

TutorialCue Nothing(UIManager& /*ui*/) {
    return {};
}

TutorialCue TurnPage(UIManager& ui) {
    // While a replay runs the cue is its skip button, and after that the button for the next page.
    return Control(ui.BattleReplay()->IsPlaying() ? "AARSkipButton" : "reviewNext");
}

// The review comes first: its pages are turned before a place is pointed at, even one that is
// already selected. An empty cue means that nothing is left to touch for this.
TutorialCue Select(UIManager& ui, std::string_view place) {
    if (IsIn(ui, MODE_REVIEW)) return TurnPage(ui);
    if (IsSelected(ui, place)) return {};
    // While an order is being aimed, a tap on the place would send the units there.
    return IsIn(ui, MODE_ORDER) ? Control("cancelOrder") : Place(ui, place);
}

TutorialCue OpenList(UIManager& ui, std::string_view place, ScreenState::Tab tab, TutorialCue then = {}) {
    // Indexed by the value of the tab, so the names must stand in the order of ScreenState::Tab. A
    // tab without a name here makes at() throw.
    constexpr std::array TABS{"infoTab", "groundTab", "airTab", "seaTab"};
    // Works in three stages: the place, the tab, and only then the caller's own cue. With Fukuoka
    // selected on its Ground tab, a call for TAB_AIR and "unitRow" points at airTab, and at the
    // row once the Air tab is open.
    if (!IsSelected(ui, place)) return Select(ui, place);
    return ui.State()->tab == tab ? std::move(then) : Control(TABS.at(tab));
}

TutorialCue TickTroops(UIManager& ui) {
    return TroopsAreTicked(ui) ? TutorialCue{} : OpenList(ui, FUKUOKA, TAB_GROUND, Control("filterAll"));
}

TutorialCue ChooseSeaTransport(UIManager& ui) {
    return TroopsAreTicked(ui) ? ButtonFor(ORDER_MOVE_SEATRANSPORT) : TickTroops(ui);
}

TutorialCue AimAtInchon(UIManager& ui) {
    // Each step back is taken by the next function down. With nothing selected on the map in the
    // default mode, the call passes through ChooseSeaTransport, TickTroops, OpenList and Select,
    // and ends by pointing at Fukuoka.
    return TroopsAwaitTarget(ui) ? Place(ui, INCHON) : ChooseSeaTransport(ui);
}

// Reads the mode backwards: a target if an order is being aimed, the order's button if units are
// ticked, and otherwise the button that ticks them all. It doesn't check the place or tab, because
// FinishTurn calls it only while the Yellow Sea's Sea tab is open.
TutorialCue BombardInchon(UIManager& ui) {
    if (IsIn(ui, MODE_ORDER)) return Place(ui, INCHON);
    return IsIn(ui, MODE_SELECT) ? ButtonFor(ORDER_BOMBARD) : Control("filterAll");
}

// A player who has turned to orders of his own is left to them.
TutorialCue FinishTurn(UIManager& ui) {
    // The bombardment is optional, since the step is done as soon as the review begins. So it is
    // cued only from the fleet's own list, and elsewhere in the default mode the cue goes straight
    // to End Turn.
    if (FleetAwaitsOrders(ui)) return BombardInchon(ui);
    return IsIn(ui, MODE_DEFAULT) ? Control("endTurn") : TutorialCue{};
}

// Neighbouring rows depend on their order. The squadron's details must open in one row before the
// next can wait for them to close, or that test would hold at once. The tests for the report pages
// also hold outside the review, so they must come after the Launch row, which is done by entering
// it. Rows that assume LandingOrdered must come after the one that brings it.
const TutorialStep STEPS[] = {
    {"Korea, September 1950",
     "The North Korean army has driven the UN back to Taegu and Pusan. You will land far behind it, at Inch'on, and "
     "cut its supply lines. Blue places are yours, red ones the enemy's. Drag to move the map; pinch or scroll to "
     "zoom.",
     nullptr, Nothing},
    {"Find your landing force",
     "Every order begins at the place where the units stand. Yours are waiting in Japan. <b>Tap Fukuoka</b> on the "
     "map.",
     [](UIManager& ui) { return IsSelected(ui, FUKUOKA); }, [](UIManager& ui) { return Select(ui, FUKUOKA); }},
    {"Choose the troops",
     "A star on a tab means that units are there. <b>Open the Ground tab and tick a division</b>, or press All to tick "
     "both: an order goes to every ticked unit, and a landing needs all the men you have.",
     TroopsAreTicked, TickTroops},
    {"Choose the order",
     "The buttons offer what the ticked units can do. Move follows the roads, and no road leads to Korea. "
     "<b>Press Sea Transport.</b>",
     TroopsAwaitTarget, ChooseSeaTransport},
    {"Choose the target",
     "<b>Tap Inch'on.</b> It is weakly held, lies next to Seoul, and has a port that will supply your troops once they "
     "have taken it. Units sent to an enemy's place attack whoever is there.",
     LandingIsOrdered,
     AimAtInchon,
     {.Brings = Premise::LandingOrdered}},
    {"Look to your aircraft",
     "The arrow shows your order. Nothing moves until the turn ends, so you can still change it. A landing wants air "
     "support: <b>open the Air tab</b> of Fukuoka.",
     [](UIManager& ui) { return ShowsList(ui, FUKUOKA, TAB_AIR); },
     [](UIManager& ui) { return OpenList(ui, FUKUOKA, TAB_AIR); },
     {.Assumes = Premise::LandingOrdered}},
    {"Know your squadrons",
     "Aircraft differ in range, weapons and what they are good for. <b>Press and hold a squadron</b> to see its "
     "details. This works for divisions and fleets too.",
     [](UIManager& ui) { return ShowsList(ui, FUKUOKA, TAB_AIR) && ShowsDetails(ui); },
     [](UIManager& ui) { return OpenList(ui, FUKUOKA, TAB_AIR, Control("unitRow")); }},
    {"Range and loadout",
     "A mission can reach about a third of an aircraft's range, and further from a carrier. The loadout decides which "
     "missions it can fly. <b>Close the window</b> when you have read it.",
     [](UIManager& ui) { return ShowsList(ui, FUKUOKA, TAB_AIR) && !ShowsDetails(ui); },
     [](UIManager& ui) { return ShowsDetails(ui) ? Control("close") : OpenList(ui, FUKUOKA, TAB_AIR); },
     {.OverUnitDetails = true}},
    {"Air missions",
     "Squadrons take orders as troops do: tick, order, target. Land Strike weakens the enemy before your men arrive, "
     "CAP keeps his aircraft off them, and Recon shows what he has. Fighters without orders guard their own base.",
     nullptr,
     Nothing,
     {.Assumes = Premise::LandingOrdered}},
    {"Find the fleet",
     "Two carrier groups are already off the coast. Ships can lie in open water as well as in harbour. <b>Tap the "
     "Yellow Sea and open its Sea tab.</b>",
     [](UIManager& ui) { return ShowsList(ui, YELLOW_SEA, TAB_SEA); },
     [](UIManager& ui) { return OpenList(ui, YELLOW_SEA, TAB_SEA); }},
    {"Task forces",
     "A fleet fights any enemy ships it meets. Bombard sends it to shell the troops on a coast before yours land. The "
     "carriers' squadrons are on the Air tab, and take orders of their own.",
     nullptr,
     Nothing,
     {.Assumes = Premise::LandingOrdered}},
    {"Launch the operation",
     "To soften the beach, <b>press All, then Bombard, and tap Inch'on</b>. Give any other orders you like, then "
     "<b>press End Turn</b>. Both sides' orders are carried out together: air first, then sea, then land.",
     [](UIManager& ui) { return IsIn(ui, MODE_REVIEW); },
     FinishTurn,
     {.Mark = Milestone::Launch}},
    {"Read the reports",
     "A week has passed. Each battle is replayed and then summed up; its Log tells why it went as it did. <b>Press "
     "Skip</b> to cut a replay short, and <b>Next</b> until you have seen every report.",
     ReachedReinforcements,
     TurnPage,
     {.Mark = Milestone::FirstReport}},
    {"Reinforcements",
     "The map now shows the new front, and this page what has joined you. Units refill their ranks at your own places, "
     "fastest at large ones, so pull worn divisions back. <b>Press Next.</b>",
     ReachedIntelligence, TurnPage},
    {"Intelligence",
     "You see little but what your own forces have seen. Your staff adds what it has gathered from spies, prisoners "
     "and codebreakers: look here for weak spots. <b>Press Next</b> to begin the new turn.",
     [](UIManager& ui) { return IsIn(ui, MODE_DEFAULT); }, TurnPage},
    {"Your staff",
     "The game is saved after every turn. Staff keeps the intelligence reports, the statistics and an encyclopedia, "
     "and its AI Assistant can write routine orders for you. Objectives shows what is left to do.",
     nullptr,
     [](UIManager&) { return Control("showStats"); },
     {.Mark = Milestone::AnyTurn}},
    {"The command is yours",
     "Hold Inch'on, Seoul, Taejon and Pusan together before January 1951 to win. Strike inland from the beachhead and "
     "break out from Taegu: an enemy cut off from P'yongyang and from his ports soon loses heart. Good luck.",
     nullptr,
     Nothing,
     {.Assumes = Premise::LandingOrdered}},
};

}  // namespace

// The span looks into a static array, so it stays valid for the whole run and an index into it
// keeps its meaning.
std::span<const TutorialStep> TutorialSteps() {
    return STEPS;
}

int StepMarked(Milestone mark) {
    // Finds the first row with the mark, which gives 11 for Launch, 12 for FirstReport and 15 for
    // AnyTurn as the table stands. A row added above moves these by itself. Removing a marked row
    // without passing on its mark makes this throw, and asking for None finds the first unmarked
    // row, 0.
    const auto marked = std::ranges::find(STEPS, mark, [](const TutorialStep& step) { return step.Marks.Mark; });
    if (marked == std::end(STEPS)) throw std::logic_error("No tutorial step bears the mark");
    return static_cast<int>(marked - std::begin(STEPS));
}

}  // namespace varnholt
