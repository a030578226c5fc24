/*
 * Checks which save files are refused, and that the refusal names the fault. The tests start from
 * the small mission, which passes, and spoil it in one way at a time, either in its JSON or in the
 * record before it is written. The text then goes through ValidateSave, whose Refusal is empty for
 * a good file, and is searched for the expected words. Other tests cover odd values that must
 * survive writing, limits on size and number, and the reading of dates.
 */
#include "save/validator.h"

#include <chrono>
#include <functional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "small_mission.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

using nlohmann::ordered_json;
using testing::HasSubstr;

struct Validator : testing::Test {
    std::string RefusalOf(std::string_view text) const { return ValidateSave(text, theatre).Refusal; }

    const Theatre theatre{VARNHOLT_ASSETS};
    // Ordered, so that a key added later comes last in the text; the padding test relies on this.
    // It is const, and tests change copies.
    const ordered_json mission = ordered_json::parse(ToJson(SmallMission()));
};

TEST_F(Validator, WhatIsNoRecordIsRefused) {
    // 1e999 is well-formed but overflows a double. The garbage needs its length of 8, because a
    // plain literal would end at the zero byte and add nothing, leaving a good mission. The
    // 100,000 open brackets are never closed either, yet the depth must be what is reported.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not valid JSON"},
        {R"({"Version": 1e999})", "not valid JSON"},
        {mission.dump().substr(0, 500), "not valid JSON"},
        {mission.dump() + std::string{"\0garbage", 8}, "not valid JSON"},
        {mission.dump() + " {}", "not valid JSON"},
        {"[]", "it is not a record"},
        {"{}", "campaign \"\" is unknown"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, reason] : cases) EXPECT_THAT(RefusalOf(text), HasSubstr(reason));
}

TEST_F(Validator, BadValueIsNamed) {
    // The untouched mission has to pass, or the refusals below might have nothing to do with the
    // changed values.
    ASSERT_EQ(RefusalOf(mission.dump()), "");
    // Where is a JSON pointer into the mission, and Reason a part of the refusal. Values often sit
    // just past a bound or clash with another entry: with two locations, LocationIndex 2 is the
    // first that is wrong, and giving division 0 the ID 2 makes Divisions[1], which already has
    // it, the one reported.
    struct Case {
        const char* Where;
        ordered_json Value;
        const char* Reason;
    };
    // clang-format off
    const Case cases[] = {
        {"/CampaignName",              "../maps/places",       "is unknown"},
        {"/Locations",                 ordered_json::array(),  "no location"},
        {"/Locations/1/Name",          "Pusan",                "Locations[1].Name is listed twice"},
        {"/Locations/0/Team",          2,                      "Locations[0].Team is 2, but must be from 0 to 1"},
        {"/Locations/0/Damage",        1e300,                  "Locations[0].Damage"},
        {"/TimeIncrement",             2000000000,             "TimeIncrement"},
        {"/DisplayTimeIncrement",      0,                      "DisplayTimeIncrement"},
        {"/AxisBaseIndustry",          2000000000,             "AxisBaseIndustry"},
        {"/PlayerNation",              70,                     "PlayerNation is no nation or coalition"},
        {"/Diplomacy/3",               6,                      "Diplomacy[3]"},
        {"/Diplomacy/60",              0,                      "Diplomacy has more than 60 entries"},
        {"/Naval",                     "yes",                  "Naval is not true or false"},
        {"/Divisions",                 5,                      "Divisions is not a list"},
        {"/Divisions/0/ID",            4000,                   "Divisions[0].ID"},
        {"/Divisions/0/ID",            -1,                     "Divisions[0].ID is no slot"},
        {"/Divisions/0/ID",            2,                      "Divisions[1].ID is used twice"},
        {"/Divisions/0/Strength",      1.5,                    "is not a whole number"},
        {"/Divisions/0/Strength",      -1,                     "Divisions[0].Strength"},
        {"/Divisions/0/TypeIndex",     151,                    "TypeIndex is no known type"},
        {"/Divisions/0/LocationIndex", 2,                      "LocationIndex is no location"},
        {"/Divisions/0/Nationality",   60,                     "Divisions[0].Nationality"},
        {"/Divisions/0/Name",          std::string(5000, 'x'), "Name is too long"},
        {"/Squadrons/0/CarrierIndex",  2,                      "CarrierIndex is no ship"},
        {"/Squadrons/0/TypeKills",     "0,0,0,0,0,0,0,0,0,0,0,0,0,", "TypeKills is no list of kills"},
        {"/Ships/0/ShipKills",         "1,x,",                 "ShipKills is no list of kills"},
        {"/Ships/0/TaskforceIndex",    4000,                   "Ships[0].TaskforceIndex"},
    };
    // clang-format on
    for (const Case& c : cases) {
        ordered_json file = mission;
        // Assigning through a pointer adds what is not there: /Diplomacy/60 lengthens the list of
        // 60 to 61 entries.
        file[ordered_json::json_pointer(c.Where)] = c.Value;
        EXPECT_THAT(RefusalOf(file.dump()), HasSubstr(c.Reason)) << c.Where;
    }
}

// A file may bring what the rules never make: aircraft aboard a ship that has no place for them, more squadrons aboard
// a carrier than it has places, a squadron aboard the other side's ship, or a side asked for more of the places that it
// may choose among than there are. Each is refused as a bad reference is, and what the rules do make still passes.
TEST_F(Validator, WhatTheRulesCannotMakeIsRefused) {
    // The ShipIndex of the Picket, not its position in the list; squadrons refer to their ship by
    // that number.
    constexpr int PICKET = 41;
    constexpr int ESSEX_PLACES = 4;
    // Fills up to the given total with copies of VF-1, which is already on the carrier. The copies
    // get no slot of their own, since a second slot 5 would be refused first for being used twice.
    // With 16 in all, Squadrons[0] to [3] take the four places and [4] is the first refused.
    const auto aboardTheCarrier = [](int squadrons) {
        return [squadrons](SaveFile& file) {
            SquadronSave wing = file.Squadrons[0];
            wing.ID = NO_INDEX;
            file.Squadrons.resize(squadrons, wing);
        };
    };
    struct Case {
        const char* What;
        std::function<void(SaveFile&)> Change;
        const char* Reason;  // None where the file passes.
    };
    const Case cases[] = {
        {"aircraft aboard a destroyer", [](SaveFile& file) { file.Squadrons[0].CarrierIndex = PICKET; },
         "Squadrons[0].CarrierIndex is a ship that carries no aircraft"},
        {"15 more aboard a carrier of 4", aboardTheCarrier(16),
         "Squadrons[4].CarrierIndex is a carrier whose places are all taken"},
        {"every place taken", aboardTheCarrier(ESSEX_PLACES), nullptr},
        {"a Communist squadron aboard an American carrier",
         [](SaveFile& file) { file.Squadrons[0].Nationality = NORTH_KOREA; },
         "Squadrons[0].CarrierIndex is a ship of the other side"},
        {"a British squadron aboard an American carrier",
         [](SaveFile& file) { file.Squadrons[0].Nationality = BRITAIN; }, nullptr},
        {"2,000 of one",
         [](SaveFile& file) {
             file.AxisOptional = {"P'yongyang"};
             file.AxisOptionalsRequired = 2000;
         },
         "AxisOptionalsRequired is 2000, more than the 1 places of AxisOptional on the map"},
        {"5 of none", [](SaveFile& file) { file.AlliedOptionalsRequired = 5; },
         "AlliedOptionalsRequired is 5, more than the 0 places of AlliedOptional on the map"},
        // What a file that names no such places says by default: holding ground alone never wins.
        {"1 of none", [](SaveFile& file) { file.AlliedOptionalsRequired = 1; }, nullptr},
        {"2 of two, one of which the map lacks",
         [](SaveFile& file) {
             // Atlantis is not on the map, so only P'yongyang counts: asking for 2 is refused
             // here, while asking for 1 passes in the next case.
             file.AxisOptional = {"P'yongyang", "Atlantis"};
             file.AxisOptionalsRequired = 2;
         },
         "AxisOptionalsRequired is 2, more than the 1 places"},
        {"1 of two, one of which the map lacks",
         [](SaveFile& file) {
             file.AxisOptional = {"P'yongyang", "Atlantis"};
             file.AxisOptionalsRequired = 1;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SaveFile file = SmallMission();
        c.Change(file);
        const std::string refusal = RefusalOf(ToJson(file));
        if (c.Reason == nullptr) {
            EXPECT_EQ(refusal, "") << c.What;
        } else {
            EXPECT_THAT(refusal, HasSubstr(c.Reason)) << c.What;
        }
    }
}

TEST_F(Validator, WhateverIsWrittenCanBeReadAgain) {
    SaveFile save = SmallMission();
    // JSON has no number for NaN or infinity, and the byte 0xff never occurs in valid UTF-8. The
    // file must still be readable afterwards, with only that byte lost from the name.
    save.Divisions[0].Morale = NAN;
    save.Divisions[0].Name = "\"Sư đoàn\" \\ \t\xff";
    save.Ships[0].Damage = INFINITY;
    const CheckedSave checked = ValidateSave(ToJson(save), theatre);
    ASSERT_TRUE(checked.Save) << checked.Refusal;
    EXPECT_EQ(checked.Save->Divisions[0].Name, "\"Sư đoàn\" \\ \t");
}

TEST_F(Validator, FileMustLeaveRoomForWhatTheWarWillAdd) {
    SaveFile armada = SmallMission();
    // Reaching the limit exactly is already too much, as new ships could then no longer be added.
    armada.Ships.resize(MAX_SHIPS_AFLOAT, armada.Ships[0]);
    EXPECT_THAT(RefusalOf(ToJson(armada)), HasSubstr("too many ships"));

    SaveFile horde = SmallMission();
    // Relief is still due in August, so its copies count as reinforcements; without a slot they
    // cannot clash over one.
    horde.Divisions[2].ID = NO_INDEX;
    horde.Divisions.resize(MAX_SAVED_UNITS, horde.Divisions[2]);
    EXPECT_THAT(RefusalOf(ToJson(horde)), HasSubstr("too many reinforcements"));
}

// Padding under a key that the game does not know would pass, so the size alone refuses it, before it costs the time
// and the memory of a parse.
TEST_F(Validator, PaddedMissionIsRefusedBeforeItIsParsed) {
    ordered_json padded = mission;
    padded["Padding"] = ordered_json::array();
    std::string text = padded.dump();
    // Cuts off the closing "]}" so that the loop can go on filling the list. Each round adds 3
    // bytes and the loop runs until they exceed the limit; the last "{}]}" makes the text valid
    // JSON again, so that nothing but its size is wrong.
    text.resize(text.size() - 2);
    for (std::size_t bytes = 0; bytes <= MAX_SAVE_BYTES; bytes += 3) text += "{},";
    text += "{}]}";
    const TemporaryFolder folder;
    const auto file = folder.Path() / "padded.vhm";
    ASSERT_TRUE(ReplaceFile(file, text));

    const auto start = std::chrono::steady_clock::now();
    const CheckedSave checked = ValidateSaveFile(file, theatre);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds{100});
    EXPECT_FALSE(checked.Save);
    EXPECT_THAT(checked.Refusal, HasSubstr("too large"));
    // The limit holds for text handed over directly as well as for a file.
    EXPECT_THAT(RefusalOf(text), HasSubstr("too large"));
}

TEST(SavedDate, IsMonthFirstAndFallsBackOn1950) {
    EXPECT_EQ(SavedDateText(MakeDate(1950, 10, 1)), "10/01/1950 00:00:00");
    // A day that February lacks, a negative year, another notation and hour 25 each give the
    // default date as a whole, not a partly corrected one.
    for (const char* bad : {"", "02/30/1950 00:00:00", "01/01/-5 00:00:00", "1 October 1950", "10/01/1950 25:00:00"}) {
        EXPECT_EQ(SavedDateOrDefault(bad), MakeDate(1950, 1, 1)) << bad;
    }
}

}  // namespace
}  // namespace varnholt
