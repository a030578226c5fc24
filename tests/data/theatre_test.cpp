/*
 * Loads a small theatre from JSON files in a temporary folder and checks the scenario that comes
 * out, the message for each kind of damaged input, and the map projection. The fixture writes both
 * files before each of its tests, and a test that needs bad data edits the text in place and loads
 * again. Loading joins two sources: the gazetteer gives a place its geography, while the scenario
 * picks the places, their order and their owners. The projection test stands apart and needs no
 * files.
 */
#include "data/theatre/theatre.h"

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/calendar.h"
#include "base/files.h"
#include "data/theatre/projection.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using namespace std::string_view_literals;

// Harbour carries the optional keys (Offset, MerchantTraffic, Routes) and the values that tests
// look at, while the others show that a place loads without them. The kinds differ on purpose: a
// coastal town, two land-locked places and an ocean zone. Gulf has Size 0, which loads although a
// Size of 400 for Harbour is refused as outside 5 to 100.
constexpr std::string_view PLACES = R"([
  {"Name": "Harbour", "Latitude": 22, "Longitude": 120, "Ocean": false, "LandLocked": false, "Size": 40,
   "Terrain": "Urban", "Backdrop": "CoastalCity", "AverageTemperature": 24, "TemperatureRange": 5,
   "AverageWeatherQuality": 58, "MerchantTraffic": 45, "Offset": [0.25, -0.5], "Routes": ["Oasis", "Pass"]},
  {"Name": "Oasis", "Latitude": 23, "Longitude": 120, "Ocean": false, "LandLocked": true, "Size": 5,
   "Terrain": "Desert", "Backdrop": "Desert", "AverageTemperature": 9, "TemperatureRange": 9, "AverageWeatherQuality": 9},
  {"Name": "Pass", "Latitude": 24, "Longitude": 120, "Ocean": false, "LandLocked": true, "Size": 5,
   "Terrain": "Forest", "Backdrop": "Mountains", "AverageTemperature": 9, "TemperatureRange": 9, "AverageWeatherQuality": 9},
  {"Name": "Gulf", "Latitude": 21, "Longitude": 120, "Ocean": true, "LandLocked": false, "Size": 0,
   "Terrain": "Ocean", "Backdrop": "Ocean", "AverageTemperature": 9, "TemperatureRange": 9, "AverageWeatherQuality": 9}
])";

// Oasis stands before Harbour here, the reverse of the gazetteer, so a test can tell whose order
// wins. Pass is left out, which makes it a known place that is not part of this scenario. Gulf has
// nothing but its name and so shows the defaults. The fault table matches pieces of this text and
// one row counts its lines, so a change of layout here can break those rows.
constexpr std::string_view SKIRMISH = R"({
  "Settings": {
    "StartMonth": 6, "StartYear": 1950, "DisplayTimeIncrement": 14, "TimeIncrement": 10, "AxisIndustry": 150,
    "AIAggression": [170, 140], "AllowNavalMoves": [false, true], "SurpriseAttack": "AXIS", "Naval": false,
    "TeamNames": ["INDONESIA", "COMMONWEALTH"], "AxisMandatory": ["Harbour"], "Diplomacy": {"US": "LAND_WAR"},
    "VictoryTimeout": {"Month": 8, "Year": 1953}, "TimeoutTeam": "ALLIED"
  },
  "Places": [
    {"Name": "Oasis", "Holder": "AXIS", "Nationality": "MONGOLIA", "GuerrillaSpawnRate": [0, 7]},
    {"Name": "Harbour", "Holder": "ALLIED", "Nationality": "BRITAIN", "HomeTerritory": false, "Supply": "PORT",
     "StrategicValue": 20},
    {"Name": "Gulf"}
  ]
})";

constexpr std::string_view PLACES_FILE = "maps/places.json";
constexpr std::string_view SKIRMISH_FILE = "scenarios/Skirmish.json";

class TheatreFiles : public testing::Test {
protected:
    TheatreFiles() { WriteSoundFiles(); }

    // Runs from the constructor and again before each row of the fault table, where it undoes the
    // previous row's edit.
    void WriteSoundFiles() const {
        EXPECT_TRUE(ReplaceFile(folder.Path() / PLACES_FILE, PLACES));
        EXPECT_TRUE(ReplaceFile(folder.Path() / SKIRMISH_FILE, SKIRMISH));
    }

    // Replaces the first occurrence of the text and no later one. If the text is not there, find
    // gives npos and replace throws std::out_of_range, so a row that no longer matches the JSON
    // fails instead of testing an undamaged file.
    void Edit(std::string_view file, std::string_view from, std::string_view to) const {
        std::string text = ReadFile(folder.Path() / file).value_or("");
        EXPECT_TRUE(ReplaceFile(folder.Path() / file, text.replace(text.find(from), from.size(), to)));
    }

    // Builds a new Theatre on each call, so nothing read before an edit is carried over. A fault
    // thrown by either the constructor or LoadScenario reaches the caller.
    Scenario Load() const { return Theatre(folder.Path()).LoadScenario("Skirmish"); }

    TemporaryFolder folder;
};

TEST_F(TheatreFiles, PlacesComeInTheScenariosOrderWithTheGazetteersGeography) {
    const Scenario scenario = Load();
    EXPECT_EQ(scenario.Key, "Skirmish");
    ASSERT_EQ(scenario.Locations.size(), 3U);

    const Location& oasis = scenario.Locations[0];
    EXPECT_EQ(oasis.Team, AXIS);
    EXPECT_EQ(oasis.RegionType, REGION_DESERT);
    // Oasis does not mention HomeTerritory, so this is the default; Harbour below turns it off.
    EXPECT_TRUE(oasis.HomeTerritory);
    EXPECT_THAT(oasis.GuerrillaSpawnRate.Values, ElementsAre(0, 7));

    const Location& harbour = scenario.Locations[1];
    EXPECT_EQ(harbour.Nationality, BRITAIN);
    EXPECT_EQ(harbour.SupplyType, SUPPLY_PORT);
    EXPECT_FALSE(harbour.HomeTerritory);
    // Harbour lies at latitude 22, longitude 120, which projects to the origin, so its position is
    // just its Offset.
    EXPECT_NEAR(harbour.Position.x, 0.25, 1e-4);
    EXPECT_NEAR(harbour.Position.y, -0.5, 1e-4);
    // The gazetteer gives the single number 45, which fills both sides.
    EXPECT_THAT(harbour.MerchantTraffic.Values, ElementsAre(45, 45));
    // Harbour's Routes name Oasis and Pass, but Pass is not in this scenario and its route is
    // dropped.
    EXPECT_THAT(harbour.ExtraLandRoutes, ElementsAre("Oasis"));

    const Location& gulf = scenario.Locations[2];
    EXPECT_EQ(gulf.Nationality, NONE);
    EXPECT_TRUE(CanMoveBetweenSeaRegions(gulf, harbour));
    EXPECT_FALSE(CanMoveBetweenSeaRegions(gulf, oasis));
}

TEST_F(TheatreFiles, SettingsReplaceOnlyTheDefaultsTheyName) {
    const VictoryCondition settings = Load().Settings;
    EXPECT_EQ(settings.DisplayTimeIncrement, 14);
    // AxisIndustry sets the first side to 150; the scenario says nothing of the other, which keeps
    // its default of 500.
    EXPECT_THAT(settings.BaseIndustry().Values, ElementsAre(150, 500));
    EXPECT_THAT(settings.AIAggression.Values, ElementsAre(170, 140));
    EXPECT_THAT(settings.AllowNavalMoves.Values, ElementsAre(false, true));
    // A team named COMMONWEALTH is held as the command that CommandOf gives for it, whereas
    // INDONESIA stays as it is.
    EXPECT_THAT(settings.TeamNames.Values, ElementsAre(INDONESIA, CommandOf(COMMONWEALTH)));
    EXPECT_THAT(settings.AxisMandatory, ElementsAre("Harbour"));
    EXPECT_EQ(settings.SurpriseAttack, AXIS);
    EXPECT_EQ(settings.VictoryTimeout, DateInt(8, 1953));
    EXPECT_EQ(settings.TimeoutTeam, ALLIED);
    EXPECT_FALSE(settings.Naval);
    EXPECT_TRUE(settings.OffMapSupply);
    EXPECT_TRUE(settings.Diplomacy.InWar(US));
    EXPECT_FALSE(settings.Diplomacy.InWar(BRITAIN));
}

TEST_F(TheatreFiles, AFaultIsRefusedWithItsFileAndEntry) {
    // One edit to a sound file and a part of the message it must cause. Since the first match is
    // edited, "Pass"] hits Harbour's route and : "Pass" hits the place's own name. The last row
    // needs its sv suffix: a plain literal would end at the NUL, leaving the replacement equal to
    // the original text.
    struct Fault {
        std::string_view File, From, To, Complaint;
    };
    // clang-format off
    constexpr Fault FAULTS[] = {
        {PLACES_FILE,   "\"Offset\"",      "\"Ofset\"",        R"("Harbour": unknown key "Ofset")"},
        {PLACES_FILE,   "\"Pass\"]",       "\"Paas\"]",        R"("Harbour", Routes, entry 2: unknown name "Paas")"},
        {PLACES_FILE,   "\"Pass\"]",       "\"Gulf\"]",        R"("Harbour", Routes, entry 2: an ocean zone)"},
        {PLACES_FILE,   "\"Forest\"",      "\"Woods\"",        R"("Pass", Terrain: unknown name "Woods")"},
        {PLACES_FILE,   "\"Forest\"",      "\"Ocean\"",        R"("Pass", Terrain: contradicts)"},
        {PLACES_FILE,   "\"Mountains\"",   "\"Alps\"",         R"("Pass", Backdrop: unknown name "Alps")"},
        {PLACES_FILE,   "\"Size\": 40",    "\"Size\": 400",    R"("Harbour", Size: 400 is not between 5 and 100)"},
        {PLACES_FILE,   "\"Size\": 40,",   "",                 R"("Harbour": "Size" is missing)"},
        {PLACES_FILE,   ": \"Pass\"",      ": \"Oasis\"",      R"("Oasis": is listed twice)"},
        {SKIRMISH_FILE, "\"Gulf\"",        "\"Golf\"",         R"(Places, "Golf": unknown name)"},
        {SKIRMISH_FILE, "\"Gulf\"}",       "\"Gulf\"}, {\"Name\": \"Gulf\"}", R"("Gulf": is listed twice)"},
        {SKIRMISH_FILE, "\"Supply\"",      "\"Suply\"",        R"("Harbour": unknown key "Suply")"},
        {SKIRMISH_FILE, "\"MONGOLIA\"",    "\"TIBET\"",        R"("Oasis", Nationality: unknown name "TIBET")"},
        {SKIRMISH_FILE, "[0, 7]",          "[0, 7], \"Supply\": \"PORT\"", R"("Oasis": a land-locked place)"},
        {SKIRMISH_FILE, "[0, 7]",          "[7]",              "GuerrillaSpawnRate: expected a list of two"},
        {SKIRMISH_FILE, "[\"Harbour\"]",   "[\"Pass\"]",       R"(AxisMandatory, entry 1: unknown name "Pass")"},
        {SKIRMISH_FILE, "\"US\"",          "\"USA\"",          R"(Diplomacy: unknown name "USA")"},
        {SKIRMISH_FILE, "\"Naval\"",       "\"Navel\"",        R"(Settings: unknown key "Navel")"},
        {SKIRMISH_FILE, "1950",            "\"1950\"",         "StartYear: expected a whole number"},
        {SKIRMISH_FILE, "1950,",           "1950",             "line 3"},
        {PLACES_FILE,   "9}\n]",           "9}\n]\0garbage"sv, "a NUL byte"},
    };
    // clang-format on
    for (const Fault& fault : FAULTS) {
        WriteSoundFiles();
        Edit(fault.File, fault.From, fault.To);
        // The complaint must come with the file's path as well, so a message that blames the wrong
        // file fails too.
        EXPECT_THAT([&] { Load(); },
                    ThrowsMessage<TheatreError>(AllOf(HasSubstr(fault.File), HasSubstr(fault.Complaint))));
    }
}

TEST_F(TheatreFiles, AKeyFromAPlayersFileCannotLeaveTheScenarioFolder) {
    const Theatre theatre(folder.Path());
    EXPECT_TRUE(theatre.HasScenario("Skirmish"));
    // The last two keys lead from the scenario folder to JSON files that do exist, so they must be
    // refused for their form and not for want of a file.
    for (const char* key : {"", "Other", "../maps/places", "../scenarios/Skirmish"}) {
        EXPECT_FALSE(theatre.HasScenario(key)) << key;
        EXPECT_THROW(theatre.LoadScenario(key), TheatreError) << key;
    }
}

TEST(Projection, KeepsDistancesTrueOutToTheTheatresCorners) {
    struct Flight {
        MapPoint From, To;
        double Kilometres;
    };
    // The pairs cover latitudes from 48 north to 7 south, some running mostly east and west,
    // others mostly north and south, so a stretch along either axis would show.
    const Flight flights[] = {
        {Project(37.57, 126.98), Project(35.69, 139.69), 1153},  // Seoul to Tokyo
        {Project(21.03, 105.85), Project(10.78, 106.70), 1143},  // Hanoi to Saigon
        {Project(47.91, 106.88), Project(48.48, 135.08), 2079},  // Ulaanbaatar to Khabarovsk
        {Project(-6.21, 106.85), Project(-7.25, 112.75), 662},   // Djakarta to Surabaya
    };
    for (const auto& [from, to, kilometres] : flights) {
        // The factor turns map units into kilometres. Seoul to Tokyo should be about 18.1 units,
        // which makes 1153 km, and 5 percent allows an error of some 58 km.
        EXPECT_NEAR(std::hypot(to.x - from.x, to.y - from.y) * 63.539f, kilometres, kilometres * 0.05);
    }
    // Distances alone would also pass on a mirrored map, so these two fix the signs: x grows
    // eastward and y northward from latitude 22, longitude 120.
    EXPECT_GT(Project(22, 121).x, 0);
    EXPECT_GT(Project(23, 120).y, 0);
}

}  // namespace
}  // namespace varnholt
