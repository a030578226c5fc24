/*
 * Gives orders the way a player does, by ticking unit rows, pressing an order button and clicking
 * a target base, and checks what the game then holds. A test places its units in the small game
 * through the fixture's helpers and opens the game, since the rows, buttons and texts are found on
 * the opened screen. Expected results are read partly from the units' orders and the game's lists,
 * partly from the texts on screen. The rules that decide which buttons appear are switched on the
 * same small game, some of them after it was opened, so that the next tick has to take them into
 * account. One test asks ReachOf directly and opens no screen.
 */
#include "screen/game_screen_test.h"
#include "screen/orders/order_choices.h"

namespace varnholt {
namespace {

class Orders : public GameScreenTest {
public:
    // The first division type in the tables that passes the test is used, so a predicate has to
    // rule out whatever would bring unwanted order buttons. The strength is fixed at 10,000, which
    // makes two ticked divisions sum to "20,000 men". Callers keep the returned reference while
    // they place more units.
    template <typename Test>
    Division& Troops(const char* name, Test test, std::string_view place = "Front", Nation nation = US) {
        Division& division = Small->PlaceDivision(place, nation, 10000, FirstType(Small->tables.Divisions, test).Index);
        division.Name = name;
        return division;
    }

    // The squadron is placed as a known aircraft and its type is then swapped for the one that
    // passes the test, so Type points into the game's own tables.
    template <typename Test>
    Squadron& Aircraft(const char* name, Test test) {
        Squadron& squadron = Small->PlaceSquadron("Front", US, "F-86A Sabre");
        squadron.Type = &FirstType(Small->tables.Aircraft, test);
        squadron.Name = name;
        return squadron;
    }

    // Unlike the other two helpers this one hands over the type's name, and the count is the
    // number of ships in the one task force.
    template <typename Test>
    TaskForce& Ships(const char* name, Test test, int count = 1) {
        TaskForce& fleet = Small->PlaceTaskForce("Front", US, FirstType(Small->tables.Warships, test).Name, count);
        fleet.Name = name;
        return fleet;
    }

    // Hidden buttons and child items that are no buttons are passed over. The texts come in the
    // order of the child items, which the expected lists have to follow.
    QStringList Offered() {
        QStringList texts;
        for (const QQuickItem* button : Find("orderButtons").childItems()) {
            if (button->isVisible() && button->inherits("QQuickAbstractButton"))
                texts << button->property("text").toString();
        }
        return texts;
    }

    // Sorted by name, so expected lists are alphabetical whatever the order of the rows or of the
    // ticks.
    QStringList TickedNames() {
        QStringList names;
        for (const Unit* unit : Screen().Base()->Units()->Ticked()) names << QString::fromStdString(unit->Name);
        names.sort();
        return names;
    }

    // Through the unit's row, the button and the map.
    void ExpectOrder(const Unit& unit, const char* button, const char* target, OrderType expected) {
        // This click toggles the row, so the unit must not be ticked yet. Calls for the same unit
        // follow one another directly, which works only if a given order leaves the row unticked.
        Click(unit.Name);
        Click(button);
        ClickBase(target);
        // The assertion has to be fatal because the next line reads through Order. It leaves only
        // this helper, though; the calling test carries on with its next step.
        ASSERT_TRUE(unit.HasOrder(expected)) << button << ": " << AllText().toStdString();
        EXPECT_EQ(unit.Order->Location->Name, target);
        // Clicking the target while aiming must not select it: the unit's base stays open, so the
        // next call finds its row without opening the list again.
        EXPECT_EQ(State().SelectedBase, unit.Location);
    }
};

// An ordinary ground division with none of the special ways to move or raid. The nationality
// checked is that of the type; Troops may still place it under another nation, as the tests with
// allies and enemies do.
constexpr auto RIFLES = [](const DivisionType& type) {
    return type.Nationality == US && type.MovementType != MOVEMENT_TANK && !type.Airborne && !type.Airmobile &&
           !type.HeliRaider && !type.SeaRaider;
};
// Airborne and nothing else, so that Paradrop is the one button these have beyond Move and Sea
// Transport.
constexpr auto PARATROOPS = [](const DivisionType& type) {
    return type.Airborne && !type.Airmobile && !type.HeliRaider && !type.SeaRaider;
};
constexpr auto CAVALRY = [](const DivisionType& type) { return type.Airmobile && !type.Airborne; };
constexpr auto DESTROYERS = [](const WarshipType& type) { return type.Class == DESTROYER; };

// The ground orders are spread over six divisions, as each special order needs a type with that
// ability.
TEST_F(Orders, EveryGroundButtonGivesItsOrder) {
    const Division& rifles = Troops("Rifles", RIFLES);
    const Division& paras = Troops("Paras", PARATROOPS);
    const Division& cavalry = Troops("Cavalry", CAVALRY);
    const Division& raiders = Troops("Raiders", [](auto& type) { return type.HeliRaider; });
    const Division& commandos = Troops("Commandos", [](auto& type) { return type.SeaRaider; });
    // The place is spelled out here only because the nation comes after it in the parameter list.
    const Division& cadres = Troops(
        "Cadres", [](auto& type) { return type.GuerillaRecruiter; }, "Front", SOUTH_KOREA);
    OpenSmallGame();
    OpenList("Front", "groundTab");

    ExpectOrder(rifles, "Move", "Border", ORDER_MOVE_GROUND);
    EXPECT_TRUE(IsShown("Move to Border"));
    // The same division is ordered again: its sea transport has to take the place of the ground
    // move given just above.
    ExpectOrder(rifles, "Sea Transport", "South", ORDER_MOVE_SEATRANSPORT);
    ExpectOrder(paras, "Paradrop", "North", ORDER_PARADROP);
    ExpectOrder(cavalry, "Helicopter assault", "North", ORDER_AIRASSAULT);
    ExpectOrder(raiders, "Raid (by helicopter)", "North", ORDER_HELI_RAID);
    ExpectOrder(commandos, "Raid (by sea)", "Border", ORDER_SEA_RAID);
    ExpectOrder(cadres, "Recruit locals", "Border", ORDER_RECRUIT);
}

// The nuclear strike needs the weapons allowed and the diplomatic level raised, so both are set
// before the game opens. The eight orders then go to one squadron in turn, each replacing the
// last.
TEST_F(Orders, EveryAirButtonGivesItsOrder) {
    Small->victory.NuclearWeapons = true;
    Small->DiplomaticStatus.SetAll(DIPLOMACY_NUCLEAR);
    // One type has to meet every condition, or a single squadron could not take all eight orders.
    // Loadout is a pointer that may be null, so it is tested before it is asked about targets.
    const Squadron& jets = Aircraft("Jets", [](const AircraftType& type) {
        return type.Class == FIGHTER_BOMBER && type.NuclearCapable && type.SEADLoadout && type.Loadout &&
               type.Loadout->AllowsTarget(TARGET_SHIPS) && type.Loadout->AllowsTarget(TARGET_INFRASTRUCTURE);
    });
    OpenSmallGame();
    OpenList("Front", "airTab");

    ExpectOrder(jets, "CAP", "South", ORDER_CAP);
    ExpectOrder(jets, "Land Strike", "Border", ORDER_STRIKE);
    ExpectOrder(jets, "Naval Strike", "Sea", ORDER_NAVALSTRIKE);
    ExpectOrder(jets, "Strategic Bombing", "North", ORDER_STRATEGICBOMBING);
    ExpectOrder(jets, "SEAD", "Border", ORDER_SEAD);
    ExpectOrder(jets, "Recon", "North", ORDER_RECON);
    ExpectOrder(jets, "Rebase", "South", ORDER_REBASE);
    ExpectOrder(jets, "Nuclear strike", "North", ORDER_NUCLEARSTRIKE);
}

TEST_F(Orders, EverySeaButtonGivesItsOrder) {
    Small->victory.NuclearWeapons = true;
    Small->DiplomaticStatus.SetAll(DIPLOMACY_NUCLEAR);
    const TaskForce& boats = Ships("Boats", [](auto& type) { return type.NuclearCapable; });
    OpenSmallGame();
    OpenList("Front", "seaTab");

    ExpectOrder(boats, "Move", "Sea", ORDER_MOVE_SEA);
    ExpectOrder(boats, "Bombard", "Border", ORDER_BOMBARD);
    ExpectOrder(boats, "Nuclear strike", "Border", ORDER_NAVAL_NUCLEAR_STRIKE);

    // The rule is withdrawn with the game already open: the next tick must offer no nuclear
    // strike, although the boats could carry one out a moment ago.
    Small->victory.NuclearWeapons = false;
    Click("Boats");
    EXPECT_EQ(Offered(), QStringList({"Move", "Bombard", "Split", "Merge"}));
}

TEST_F(Orders, OnlyWhatEveryTickedDivisionCanDoIsOffered) {
    Troops("Paras", PARATROOPS);
    Troops("Cavalry", CAVALRY);
    OpenSmallGame();
    OpenList("Front", "groundTab");

    Click("Paras");
    EXPECT_EQ(Offered(), QStringList({"Move", "Sea Transport", "Paradrop"}));
    // Cavalry cannot paradrop, so adding it to the ticked paratroops takes that button away. What
    // remains is the intersection of both divisions' orders, not the union.
    Click("Cavalry");
    EXPECT_EQ(Offered(), QStringList({"Move", "Sea Transport"}));
    EXPECT_EQ(TextOf("selectedUnits"), "20,000 men");

    // Date and naval rule change together. In 1970 the helicopter assault is open to the
    // paratroops as well, so both divisions share it, while Sea Transport goes because the side
    // may no longer move by sea. "All" keeps both ticked and brings the buttons up to date.
    Small->SetDate(MakeDate(1970, 1, 1));
    Small->victory.AllowNavalMoves[ALLIED] = false;
    Click("All");
    EXPECT_EQ(Offered(), QStringList({"Move", "Helicopter assault"}));
}

TEST_F(Orders, OnlyWhatEveryTickedSquadronCanFlyIsOffered) {
    // The bombers are nuclear capable on purpose: without the rule and the diplomatic level their
    // list must still lack the nuclear strike.
    Aircraft("Bombers", [](auto& type) { return type.Class == LEVEL_BOMBER && type.NuclearCapable; });
    Aircraft("Tankers", [](auto& type) { return type.Class == TANKER; });
    OpenSmallGame();
    OpenList("Front", "airTab");

    Click("Bombers");
    EXPECT_EQ(Offered(), QStringList({"Land Strike", "Naval Strike", "Strategic Bombing", "Recon", "Rebase"}));
    Click("Tankers");
    EXPECT_EQ(Offered(), QStringList{"Rebase"});
}

TEST_F(Orders, EveryFilterTicksItsSortAndNothingElse) {
    Troops("Rifles", RIFLES);
    Troops("Paras", PARATROOPS);
    Troops("Cavalry", CAVALRY);
    Troops("Tanks", [](auto& type) { return type.MovementType == MOVEMENT_TANK; });
    Aircraft("Sabres", [](auto& type) { return type.Class == FIGHTER; });
    Aircraft("Mustangs", [](auto& type) { return type.Class == FIGHTER_BOMBER; });
    Aircraft("Skyraiders", [](auto& type) { return type.Class == ATTACKER; });
    Aircraft("Hueys", [](auto& type) { return type.Class == HELICOPTER; });
    Aircraft("Weasels", [](auto& type) { return type.Class == ELECTRONIC_WARFARE; });
    Aircraft("Scouts", [](auto& type) { return type.Class == RECON; });
    Ships("Flattop", [](auto& type) { return type.Class == CARRIER; });
    Ships("Screen", DESTROYERS);
    Ships("Boats", [](auto& type) { return type.Submarine; });
    // An enemy fleet at the same base, with full intelligence on it. The "All" case for the sea
    // expects just the three own task forces, so the filter must pass this one over.
    Small->PlaceTaskForce("Front", NORTH_KOREA, "Fletcher-Class");
    Small->At("Front").IntelLevel[ALLIED] = FULL_INTEL;
    OpenSmallGame();
    ClickBase("Front");

    // Some sorts are not obvious: cavalry counts as infantry and as airmobile, paratroops are
    // airborne but not infantry, fighter-bombers go with the fighters and attackers with the
    // bombers.
    const std::tuple<const char*, const char*, QStringList> cases[] = {
        {"groundTab", "Infantry", {"Cavalry", "Rifles"}},
        {"groundTab", "Armour", {"Tanks"}},
        {"groundTab", "Airborne", {"Paras"}},
        {"groundTab", "Airmobile", {"Cavalry"}},
        {"airTab", "Fighters", {"Mustangs", "Sabres"}},
        {"airTab", "Bombers", {"Skyraiders"}},
        {"airTab", "Helicopters", {"Hueys"}},
        {"airTab", "SEAD", {"Weasels"}},
        {"airTab", "Recon", {"Scouts"}},
        {"seaTab", "Carriers", {"Flattop"}},
        {"seaTab", "Surface", {"Screen"}},
        {"seaTab", "Submarines", {"Boats"}},
        {"seaTab", "All", {"Boats", "Flattop", "Screen"}},
        {"seaTab", "None", {}},
    };
    for (const auto& [tab, filter, expected] : cases) {
        Click(tab);
        // Starting with everything ticked shows that a filter also unticks what does not belong to
        // its sort.
        Click("filterAll");
        Click(QString{"filter"} + filter);
        EXPECT_EQ(TickedNames(), expected) << filter;
    }
}

TEST_F(Orders, AimingEndsByCancelOrByUntickingAndThenAClickOnlySelects) {
    const Division& rifles = Troops("Rifles", RIFLES);
    OpenSmallGame();
    OpenList("Front", "groundTab");
    Click("Rifles");
    Click("Move");
    EXPECT_EQ(TextOf("orderText"), "Move...");

    // Cancel ends the aiming but keeps the tick, which is why Move can be pressed again straight
    // away. Unticking the last unit while aiming drops back to the default mode instead.
    Click("Cancel");
    EXPECT_EQ(State().mode, ScreenState::MODE_SELECT);
    Click("Move");
    Click("Rifles");
    EXPECT_EQ(State().mode, ScreenState::MODE_DEFAULT);

    ClickBase("South");
    EXPECT_EQ(TextOf("panelTitle"), "South");
    EXPECT_EQ(rifles.Order, nullptr);
    Click("Objectives");
    EXPECT_TRUE(IsShown("overview"));
}

TEST_F(Orders, ARefusalOrAnEscalationIsAnnounced) {
    Small->DiplomaticStatus.Set(NORTH_KOREA, DIPLOMACY_LIMITED);
    const Squadron& fighters = Aircraft("Mustangs", [](auto& type) { return type.Class == FIGHTER_BOMBER; });
    OpenSmallGame();
    OpenList("Front", "airTab");

    Click("Mustangs");
    Click("Rebase");
    // A refused target leaves no order and also clears the tick; otherwise the click on the row in
    // ExpectOrder below would untick the squadron.
    ClickBase("Sea");
    EXPECT_EQ(TextOf("alert"), "Cannot rebase to ocean!");
    EXPECT_EQ(fighters.Order, nullptr);

    // The escalation is a warning and not a refusal: the order stands and the alert comes with it.
    ExpectOrder(fighters, "Land Strike", "Border", ORDER_STRIKE);
    EXPECT_EQ(TextOf("alert"), "This action will trigger diplomatic escalation with North Korea");
}

TEST_F(Orders, AlliesAndEnemiesCanBeTickedButTakeNoOrders) {
    // With a nation chosen for the player, the South Korean division is an ally's and no longer
    // the player's own.
    Small->start.PlayerNation[0] = US;
    Small->At("Front").IntelLevel[ALLIED] = FULL_INTEL;
    const Division& own = Troops("Rifles", RIFLES);
    const Division& ally = Troops("Ally", RIFLES, "Front", SOUTH_KOREA);
    const Division& enemy = Troops("Enemy", RIFLES, "Front", NORTH_KOREA);
    OpenSmallGame();
    OpenList("Front", "groundTab");

    Click("Ally");
    Click("Enemy");
    EXPECT_FALSE(IsShown("orderButtons"));
    // The ally and the enemy are still ticked here. The own division brings the buttons back, and
    // the order must go to it alone.
    ExpectOrder(own, "Move", "South", ORDER_MOVE_GROUND);
    EXPECT_EQ(ally.Order, nullptr);
    EXPECT_EQ(enemy.Order, nullptr);
}

TEST_F(Orders, AListOfUnitsThatTakeNoOrdersDoesNotAskForATick) {
    Small->start.PlayerNation[0] = US;
    Troops("Rifles", RIFLES);
    Troops("Ally", RIFLES, "South", SOUTH_KOREA);
    OpenSmallGame();
    for (const auto& [place, hint] :
         {std::pair{"Front", "Tick a unit to give orders"}, {"South", "No orders can be given here"}}) {
        OpenList(place, "groundTab");
        EXPECT_EQ(Find("selectedUnits").property("text").toString(), hint) << place;
    }
}

TEST_F(Orders, TaskForcesThatAreMergedOrSplitAwayLeaveNoOrderBehind) {
    const TaskForce& first = Ships("First", DESTROYERS, 2);
    const TaskForce& second = Ships("Second", DESTROYERS);
    OpenSmallGame();
    OpenList("Front", "seaTab");
    ExpectOrder(first, "Move", "Sea", ORDER_MOVE_SEA);
    ExpectOrder(second, "Bombard", "Border", ORDER_BOMBARD);

    Click("All");
    Click("Merge");
    // The two ships and the one join in the first task force, which has to be the survivor. The
    // ships taken over must point to it, and the order of the task force that vanished must go
    // too. Splitting then makes three task forces of one ship each and drops the last order.
    EXPECT_EQ(Game().uman.tf.size(), 1);
    EXPECT_EQ(first.TotalShipCount(), 3);
    EXPECT_EQ(first.Ships.back()->TaskForce, &first);
    EXPECT_EQ(Game().order.size(), 1);

    Click("All");
    Click("Split");
    EXPECT_EQ(Game().uman.tf.size(), 3);
    EXPECT_EQ(Game().order.size(), 0);
}

TEST_F(Orders, TheCirclesShowTheReachOfTheSlowestAndOfEveryLift) {
    Unit* const units[] = {&Troops("Paras", PARATROOPS, "North"), &Troops("Cavalry", CAVALRY, "North")};
    const auto radius = [&](int unit) { return As<Division>(*units[unit])->Type->GetMovementRadius(); };

    // The first circle is the smaller of the two movement radii, as the units move together. The
    // paradrop and the helicopters share the second, so it carries both icons.
    const auto inland = ReachOf(*Small, units);
    ASSERT_EQ(inland.size(), 2U);
    EXPECT_EQ(inland[0].Kilometres, std::min(radius(0), radius(1)));
    EXPECT_EQ(inland[1].Kilometres, HELICOPTER_TRANSPORT_RANGE);
    EXPECT_EQ(inland[1].Icons, (std::vector{RangeIcon::Airborne, RangeIcon::Helicopter}));
}

TEST_F(Orders, ATapTicksALongPressOpensDetailsAndADragDoesNeither) {
    for (int count = 0; count < 15; ++count) Troops("Rifles", RIFLES);
    // The name holds markup, which must appear as typed: the row is found by the literal text.
    Troops("<b>Guards</b>", RIFLES).Strength = 20000;
    Troops("Enemy", RIFLES, "Border", NORTH_KOREA);
    // Enough intelligence to list the enemy division, yet too little to open its details.
    Small->At("Border").IntelLevel[ALLIED] = 50;
    OpenSmallGame();
    OpenList("Front", "groundTab");

    Swipe(Find("unitList"), {0, -40});
    Drag(Find("unitList"), {0, -40});
    EXPECT_EQ(TickedNames(), QStringList{});
    EXPECT_EQ(State().window, ScreenState::WINDOW_NONE);

    Click("groundTab");
    Tap("<b>Guards</b>");
    EXPECT_EQ(TickedNames(), QStringList{"<b>Guards</b>"});
    EXPECT_GT(Loudness(), 0.01f);

    OpenList("Border", "groundTab");
    LongPress("Enemy");
    EXPECT_EQ(TextOf("alert"), "Not enough intel to show details about this unit");

    OpenList("Front", "groundTab");
    LongPress("<b>Guards</b>");
    EXPECT_EQ(State().window, ScreenState::WINDOW_UNIT_DETAILS);
    EXPECT_EQ(TickedNames(), QStringList{});
}

}  // namespace
}  // namespace varnholt
