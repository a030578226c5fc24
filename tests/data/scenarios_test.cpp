// Every scenario that comes with the game, opened with the real tables and orders of battle.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "data/oob/order_of_battle.h"
#include "data/tables.h"
#include "data/theatre/theatre.h"
#include "support/log_capture.h"
#include "support/scenario_keys.h"
#include "world/population.h"

namespace varnholt {
namespace {

// Keys of the scenarios that have an order of battle. Each is passed to LoadScenario and to
// SetupCampaignUnits, so the spelling must suit both.
const std::vector<std::string> CAMPAIGNS = {"InchonLanding",   "IndonesianIndependence",
                                            "ChineseCivilWar", "Korea1950",
                                            "PusanPerimeter",  "ChineseIntervention",
                                            "Malaya",          "FrenchIndochina",
                                            "Konfrontasi",     "Vietnam1965",
                                            "RollingThunder",  "Vietnam1967",
                                            "TetOffensive",    "Vietnam1972",
                                            "EastAsia1950",    "EastAsia1965",
                                            "EastAsia1975"};

// Keys of the maps without an order of battle, which are filled by PopulateSandbox instead.
const std::vector<std::string> OPEN_MAPS = {
    "KoreaOnlySandbox", "DMZSandbox",          "KoreaSandbox",        "JapanSandbox",     "TaiwanSandbox",
    "ChinaSandbox",     "CentralChinaSandbox", "PhilippinesSandbox",  "IndonesiaSandbox", "FrenchIndochinaSandbox",
    "VietnamSandbox",   "EastAsia1950Sandbox", "EastAsia1975Sandbox", "EditorMap"};

// The nations that a player can choose to command.
std::vector<Nation> PlayableNations(const std::string& key) {
    if (IsOneOf(key, "Korea1950", "PusanPerimeter", "ChineseIntervention"))
        return {US, SOUTH_KOREA, AUSTRALIA, BRITAIN, NORTH_KOREA, USSR, COMMUNIST_CHINA, NEW_ZEALAND, THAILAND};
    if (IsOneOf(key, "Vietnam1965", "Vietnam1967", "TetOffensive"))
        return {US, SOUTH_VIETNAM, NORTH_VIETNAM, AUSTRALIA};
    if (key == "Vietnam1972") return {US, SOUTH_VIETNAM, NORTH_VIETNAM};
    if (key == "RollingThunder") return {US, NORTH_VIETNAM};
    if (key == "FrenchIndochina") return {FRANCE, NORTH_VIETNAM};
    if (key == "Konfrontasi") return {INDONESIA, MALAYSIA, SINGAPORE, AUSTRALIA, BRITAIN, NEW_ZEALAND};
    // The campaigns not named above, such as Malaya, give an empty list, so the test of playable
    // nations has nothing to check for them.
    if (!key.starts_with("EastAsia")) return {};

    std::vector nations{US,
                        AUSTRALIA,
                        BRITAIN,
                        SOUTH_KOREA,
                        JAPAN,
                        REPUBLIC_OF_CHINA,
                        FRANCE,
                        THAILAND,
                        PHILIPPINES,
                        USSR,
                        COMMUNIST_CHINA,
                        NORTH_KOREA,
                        NORTH_VIETNAM,
                        KHMER_ROUGE,
                        PATHET_LAO,
                        MALAYAN_NLA,
                        MONGOLIA,
                        SOUTH_VIETNAM,
                        KINGDOM_OF_CAMBODIA,
                        KINGDOM_OF_LAOS};
    // Some states change with the period. To the 20 nations above, 1950 adds Indonesia and Malaya,
    // 1965 adds Indonesia, Malaysia and Singapore, and 1975 has the New Order in place of the
    // earlier Indonesia.
    nations.push_back(key == "EastAsia1975" ? INDONESIA_NEW_ORDER : INDONESIA);
    nations.push_back(key == "EastAsia1950" ? MALAYA : MALAYSIA);
    if (key != "EastAsia1950") nations.push_back(SINGAPORE);
    return nations;
}

// Floods outward along land routes and stops where the side changes. The place is marked before
// its neighbours are visited; without that, two linked places would call each other forever.
// Because marks are kept between calls, a second source in the same area returns at once.
void SpreadSupply(const Location& place, PerLocation<bool>& supplied) {
    if (supplied[place]) return;
    supplied[place] = true;
    for (const Location* neighbour : place.LandRoute) {
        if (neighbour->Team == place.Team) SpreadSupply(*neighbour, supplied);
    }
}

class OpenedScenario : public testing::TestWithParam<std::string> {
protected:
    // Runs after all members are built, so the log already listens while the scenario loads.
    OpenedScenario() { world.SetScenario(Theatre(VARNHOLT_ASSETS).LoadScenario(GetParam())); }

    // The pointers lead into the world's own containers, so use them before anything adds or
    // removes units.
    std::vector<const Unit*> UnitsInPlay() const {
        std::vector<const Unit*> units;
        for (const Unit& unit : world.uman.dvn) units.push_back(&unit);
        for (const Unit& unit : world.uman.sqn) units.push_back(&unit);
        for (const Unit& unit : world.uman.tf) units.push_back(&unit);
        return units;
    }

    void ExpectRealTypes() const {
        for (const Division& division : world.uman.dvn) EXPECT_NE(division.Type->Index, 0) << division.Location->Name;
        for (const Squadron& squadron : world.uman.sqn)
            EXPECT_FALSE(squadron.Type->IsPlaceholder()) << squadron.Name << " at " << squadron.Location->Name;
        for (const Ship* ship : world.uman.Ships) EXPECT_FALSE(ship->Type->IsPlaceholder()) << ship->Name;
    }

    void ExpectForcesOnBothSides() const {
        // Field accepts pointers to the object as well, so the list of unit pointers needs no
        // conversion.
        for (const Side side : SIDES) EXPECT_THAT(UnitsInPlay(), testing::Contains(testing::Field(&Unit::Team, side)));
    }

    void ExpectSupplyEverywhere() const {
        // All sources spread before any place is checked, since a place may depend on a source
        // that comes later in the list. Sources of both sides share one map of marks, which works
        // because a flood never enters the other side's ground. Sea areas need no supply.
        PerLocation<bool> supplied(world.lman);
        for (const Location& place : world.lman) {
            if (place.SupplyType != SUPPLY_NONE) SpreadSupply(place, supplied);
        }
        for (const Location& place : world.lman) EXPECT_TRUE(place.Ocean || supplied[place]) << place.Name;
    }

    // A fleet that is raised short of a class its navy lacks is logged too, but is no fault of the map.
    void ExpectNoOtherComplaints() const {
        for (const std::string& line : log.Complaints) EXPECT_THAT(line, testing::StartsWith("Failed to find ship"));
    }

    // Declared ahead of the world, so complaints made while the world is built are caught too.
    LogCapture log;
    Random random{1950};
    World world{BuiltInTables(), random};
};

class RealCampaign : public OpenedScenario {
protected:
    // The base class has already opened the scenario, so the order of battle finds its places on
    // the real map. The setup prepares the units and must run before PopulateCampaign, after which
    // the tests read them as units in play.
    RealCampaign() {
        SetupCampaignUnits(world, false);
        PopulateCampaign(world);
    }

    static std::vector<const Unit*> UnitsOf(const ReinforcementGroup& group) {
        std::vector<const Unit*> units(group.dvn.begin(), group.dvn.end());
        units.insert(units.end(), group.sqn.begin(), group.sqn.end());
        units.insert(units.end(), group.tf.begin(), group.tf.end());
        return units;
    }

    // Units on the map at the start plus those in every reinforcement group, for rules that a
    // later arrival must meet as well.
    std::vector<const Unit*> UnitsPresentOrToCome() const {
        std::vector<const Unit*> units = UnitsInPlay();
        for (const ReinforcementGroup& group : world.uman.Reinforcements)
            std::ranges::copy(UnitsOf(group), std::back_inserter(units));
        return units;
    }

    // Counts how many of the named places the side holds now. With three names of which the side
    // has two, the result is 2. Each name must exist on the map, as the location is used without a
    // check.
    std::ptrdiff_t Held(Side side, std::span<const std::string> names) const {
        return std::ranges::count(names, side,
                                  [&](const std::string& name) { return world.lman.GetLocation(name)->Team; });
    }
};

TEST_P(RealCampaign, OpensWithSuppliedForcesOfRealTypesOnBothSides) {
    ExpectNoOtherComplaints();
    ExpectRealTypes();
    ExpectForcesOnBothSides();
    ExpectSupplyEverywhere();
}

TEST_P(RealCampaign, UnitsStartAndArriveOnTheirOwnGround) {
    for (const Unit* unit : UnitsPresentOrToCome()) {
        const Location& place = *unit->Location;
        // The one exception: in Vietnam1972 units may stand at Pleiku although the other side
        // holds it.
        const bool easterOffensive = GetParam() == "Vietnam1972" && place.Name == "Pleiku";
        // Reinforcements are judged by who holds the place at the start, not in the month of their
        // arrival. Sea areas belong to nobody for this purpose.
        EXPECT_TRUE(place.Ocean || place.Team == unit->Team || easterOffensive) << unit->Name << " at " << place.Name;
        // A fleet may be based at a land place only if that place has access to the sea.
        EXPECT_FALSE(unit->Kind == UnitKind::TaskForce && place.LandLocked) << unit->Name << " at " << place.Name;
    }
}

TEST_P(RealCampaign, EveryReinforcementFallsDueBetweenStartAndEnd) {
    EXPECT_GT(world.victory.VictoryTimeout, world.DateStatic);
    for (const ReinforcementGroup& group : world.uman.Reinforcements) {
        // A group without units cannot arrive in any meaningful way, so its date is not checked.
        if (UnitsOf(group).empty()) continue;
        // Both limits are strict: a group due in the opening month or in the month of the timeout
        // fails.
        EXPECT_GT(group.ArrivalDate, world.DateStatic);
        EXPECT_LT(group.ArrivalDate, world.victory.VictoryTimeout);
    }
}

TEST_P(RealCampaign, EitherSideCanWinAndNeitherHasYet) {
    for (const Side side : SIDES) {
        const WarAims aims = world.victory.AimsOf(side);
        // A side needs at least one way to win: by territory, by industry, or by being the winner
        // when time runs out.
        EXPECT_TRUE(aims.TerritoryVictory || aims.IndustryTarget > 0 || world.victory.TimeoutTeam == side);
        if (!aims.TerritoryVictory) continue;
        EXPECT_LE(aims.OptionalsRequired, std::ssize(aims.Optional));
        // The goal is still open if a mandatory place is missing or too few optional ones are
        // held. With all 5 mandatory places and 2 of 3 required optional ones, it is open through
        // the second part. A territorial goal with no mandatory places and 0 required would count
        // as already won and fail.
        EXPECT_TRUE(Held(side, aims.Mandatory) < std::ssize(aims.Mandatory) ||
                    Held(side, aims.Optional) < aims.OptionalsRequired);
    }
}

// A side asked for every place that it may choose among has no choice, and its goal would read "at least 22 of" the 22:
// such places are mandatory, and the goal reads as a list of them.
TEST_P(RealCampaign, NoSideIsAskedForEveryPlaceThatItMayChooseAmong) {
    for (const Side side : SIDES) {
        const WarAims aims = world.victory.AimsOf(side);
        // Without optional places the comparison would be 0 < 0 and fail, though nothing is wrong.
        if (aims.Optional.empty()) continue;
        EXPECT_LT(aims.OptionalsRequired, std::ssize(aims.Optional))
            << (side == AXIS ? "the Communists" : "the Allies");
    }
}

TEST_P(RealCampaign, BothSidesHaveForcesThatTheComputerMayAttackWith) {
    for (const Side side : SIDES) {
        EXPECT_TRUE(std::ranges::any_of(UnitsInPlay(), [&](const Unit* unit) {
            // Having units is not enough: their nation must also stand at full tactical
            // involvement or above, or the side could not attack with them.
            return unit->Team == side &&
                   world.DiplomaticStatus.GetDiplomaticStatus(unit->Nationality) >= DIPLOMACY_FULL_TACTICAL;
        }));
    }
    // Under the Vietnam War's diplomacy rules, China must not be at war from the outset.
    EXPECT_FALSE(world.victory.VietnamWarDiplomacy && world.DiplomaticStatus.InWar(COMMUNIST_CHINA));
}

TEST_P(RealCampaign, EveryPlayableNationHasForcesOrTerritory) {
    const std::vector<const Unit*> units = UnitsPresentOrToCome();
    for (const Nation nation : PlayableNations(GetParam())) {
        // Either kind of presence will do, so a nation with land but no units passes, as does one
        // whose first units arrive as reinforcements.
        EXPECT_GT(std::ranges::count(units, nation, &Unit::Nationality) +
                      std::ranges::count(world.lman, nation, &Location::Nationality),
                  0)
            << Nations::GetName(nation);
    }
}

using RealOpenMap = OpenedScenario;

TEST_P(RealOpenMap, OpensAsASandboxWithSuppliedForcesOnBothSides) {
    // Open maps have no fixed period here, so all are set to January 1960. The date goes in before
    // the units are raised, since it decides which types are in service.
    world.SetDate(MakeDate(1960, 1, 1));
    PopulateSandbox(world, SandboxSettings{});
    ExpectNoOtherComplaints();
    ExpectRealTypes();
    ExpectForcesOnBothSides();
    ExpectSupplyEverywhere();
    EXPECT_TRUE(world.victory.DynamicIndustry);
    EXPECT_EQ(world.victory.TimeIncrement, 30);
    EXPECT_EQ(world.victory.DisplayTimeIncrement, 30);
}

// Names each test instance after its scenario instead of a number. GoogleTest accepts only
// letters, digits and underscores in such names, so keys must keep to these.
std::string KeyOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// Each test of the fixture runs once per key and opens the scenario anew: 7 tests for 17 campaigns
// make 119 runs.
INSTANTIATE_TEST_SUITE_P(Scenarios, RealCampaign, testing::ValuesIn(CAMPAIGNS), KeyOf);
INSTANTIATE_TEST_SUITE_P(Scenarios, RealOpenMap, testing::ValuesIn(OPEN_MAPS), KeyOf);

// Fails for a scenario key that is in neither list, so a new scenario has to be added to one of
// them.
TEST(Scenarios, NoFileEscapesTheseTests) {
    for (const std::string& key : ScenarioKeys()) {
        EXPECT_TRUE(Contains(CAMPAIGNS, key) || Contains(OPEN_MAPS, key)) << key;
    }
}

TEST(Scenarios, TheTutorialsLandingCanBeOrderedOnTheFirstTurn) {
    const Scenario tutorial = Theatre(VARNHOLT_ASSETS).LoadScenario("InchonLanding");
    LocationManager map;
    // Only the map is built, without a world or units, as the check concerns the scenario's own
    // data.
    map.Initialise(tutorial.Locations);
    for (const char* name : {"Fukuoka", "Inch'on", "Yellow Sea"}) {
        // Stops at a missing place, because the next line follows the pointer.
        ASSERT_NE(map.GetLocation(name), nullptr) << name;
        EXPECT_FALSE(map.GetLocation(name)->LandLocked) << name;
    }
    EXPECT_TRUE(tutorial.Settings.AllowNavalMoves[ALLIED]);
    EXPECT_NE(tutorial.Settings.SurpriseAttack, AXIS);
}

}  // namespace
}  // namespace varnholt
