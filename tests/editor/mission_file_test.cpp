/*
 * Checks what a mission draft becomes when written to a file and what comes back when that file is
 * read. MissionRecord turns the draft into save data, and SaveMission writes it to disk, returning
 * an empty text on success. On the way back, the validator checks the JSON before LoadMission
 * fills a fresh draft. Several tests alter the record between the two halves to imitate files that
 * no longer fit the map or the fleets.
 */
#include "editor/model/mission_file.h"

#include "base/files.h"
#include "base/numbers.h"
#include "editor/mission_test.h"
#include "editor/model/objectives.h"
#include "save/save_json.h"
#include "save/save_texts.h"
#include "save/validator.h"
#include "support/temporary_folder.h"

namespace varnholt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MissionFileTest : public MissionTest {
protected:
    // Goes through JSON text and the validator, so a field that either of them loses is noticed.
    // Each call replaces the draft held by the fixture, and a reference from an earlier call is
    // then no longer valid. A refused save fails the check, and value() throws if there is nothing
    // to load.
    MissionDraft& Reopen(const SaveFile& save) {
        const CheckedSave checked = ValidateSave(ToJson(save), theatre);
        EXPECT_EQ(checked.Refusal, "");
        LoadMission(reopened.emplace(theatre, random), checked.Save.value());
        return *reopened;
    }

    std::optional<MissionDraft> reopened;
    TemporaryFolder folder;
};

TEST_F(MissionFileTest, ReopeningChangesNothingThoughFleetsWereDeletedOrLeftOut) {
    TaskForce& deleted = AddCarriers("Pusan");
    AddCarriers("Java Sea");
    TaskForce& late = AddCarriers("Yellow Sea");
    placer.Remove(deleted);
    placer.AddShipToTaskforce(late);
    placer.AddRandomLandUnits();
    placer.AddRandomAirUnits();
    mission.SetArrival(late, START + 1);
    mission.Description = "Hold <b>Pusan</b>";
    mission.victory.VietnamWarDiplomacy = true;
    mission.DiplomaticStatus.Set(USSR, DIPLOMACY_NEUTRAL);
    SideRules(mission.victory, ALLIED).SetObjective(At("Seoul"), Objective::Optional);

    const SaveFile save = MissionRecord(mission);
    // Only the late fleet's ships are written: the deleted fleet and the one in the Java Sea add
    // none. The numbering therefore has gaps, which reading must cope with.
    ASSERT_EQ(Count(save.Ships), late.TotalShipCount());
    EXPECT_EQ(save.CustomMissionDescription, mission.Description);
    EXPECT_TRUE(save.VietnamWarDiplomacy);
    EXPECT_EQ(ToJson(MissionRecord(Reopen(save))), ToJson(save));
    // Squadrons must find their own carrier again despite the fleets left out, so each ship has to
    // be filled to its capacity.
    for (const Ship* ship : reopened->uman.tf.At(late.Index)->Ships) {
        EXPECT_EQ(Count(reopened->uman.SquadronsAboard(*ship)), ship->Type->SquadronCapacity) << ship->Name;
    }
}

TEST_F(MissionFileTest, ExcludedObjectivesAreLeftOutBeforeTheCountsAndSwitches) {
    SideRules communists(mission.victory, AXIS);
    for (const char* place : {"Seoul", "Taegu", "Pusan"}) communists.SetObjective(At(place), Objective::Optional);
    communists.SetOptionalsRequired(2);
    SideRules(mission.victory, ALLIED).SetObjective(At("Taegu"), Objective::Mandatory);
    // Of three optional places only Seoul stays, so the two required are cut to one; more could
    // never be met. The other side loses its single objective, and its territory victory is
    // switched off with it.
    mission.locationEnabled[At("Taegu")] = mission.locationEnabled[At("Pusan")] = false;

    const SaveFile save = MissionRecord(mission);
    EXPECT_THAT(save.AxisOptional, ElementsAre("Seoul"));
    EXPECT_EQ(save.AxisOptionalsRequired, 1);
    EXPECT_TRUE(save.AxisTerritoryVictory);
    EXPECT_THAT(save.AlliedMandatory, IsEmpty());
    EXPECT_EQ(save.AlliedOptionalsRequired, 0);
    EXPECT_FALSE(save.AlliedTerritoryVictory);
}

TEST_F(MissionFileTest, AUnitThatTheStartHasCaughtUpWithIsWrittenAsPresent) {
    mission.SetArrival(AddInfantry("Pusan"), START + 1);
    EXPECT_EQ(MissionRecord(mission).Divisions[0].ArrivalDate, START + 1);
    // The arrival was one month after the start; once the start moves to that month, the unit is
    // written as already in play.
    mission.UpdateDate(START + 1);
    EXPECT_EQ(MissionRecord(mission).Divisions[0].ArrivalDate, IN_PLAY);
}

TEST_F(MissionFileTest, DatesComeBackExactlyAndTheYearsWidenToHoldThem) {
    for (const auto& [start, deadline] :
         {std::pair{DateInt(3, 1945), DateInt(12, 1975)}, {DateInt(12, 1990), DateInt(12, 1995)}}) {
        SaveFile save = MissionRecord(mission);
        save.Date = SavedDateText(IntToDate(start));
        save.VictoryTimeout = deadline;
        const MissionDraft& loaded = Reopen(save);
        EXPECT_EQ(loaded.DateStatic, start);
        EXPECT_EQ(loaded.victory.VictoryTimeout, deadline);
        // The usual range of 1948 to 1985 widens at the end that needs it: a start in 1945 lowers
        // the minimum to 1945, and a deadline in 1995 raises the maximum to 1995.
        EXPECT_EQ(loaded.MinYear, std::min(1948, YearOfIndex(start)));
        EXPECT_EQ(loaded.MaxYear, std::max(1985, YearOfIndex(deadline)));
    }
}

TEST_F(MissionFileTest, AnUnknownLocationTakesOnlyItsOwnUnitsAndObjectivesWithIt) {
    AddCarriers("Pusan");
    AddInfantry("Seoul");
    SaveFile save = MissionRecord(mission);
    // Renames the place in the location list alone, so the fleet saved at Pusan loses its place
    // and goes, with its ships and squadrons. The infantry in Seoul must stay.
    std::ranges::find(save.Locations, "Pusan", &LocationSave::Name)->Name = "Atlantis";
    save.AxisMandatory = {"Atlantis", "Seoul"};

    const MissionDraft& loaded = Reopen(save);
    EXPECT_EQ(loaded.uman.dvn.At(0)->Location->Name, "Seoul");
    EXPECT_EQ(loaded.uman.tf.size() + loaded.uman.sqn.size() + Count(loaded.uman.Ships), 0);
    EXPECT_THAT(loaded.victory.AxisMandatory, ElementsAre("Seoul"));
}

TEST_F(MissionFileTest, AirGroupsOfAFleetWithoutASlotAreDroppedWithIt) {
    mission.SetArrival(AddCarriers("Pusan"), START + 1);
    SaveFile save = MissionRecord(mission);
    save.Taskforces[0].ID = -7;
    // Ships get the same number as their fleet, so they still agree with each other and it is the
    // fleet's slot that cannot be used. The squadrons aboard must go too.
    for (ShipSave& ship : save.Ships) ship.TaskforceIndex = -7;

    const SaveFile again = MissionRecord(Reopen(save));
    EXPECT_THAT(again.Squadrons, IsEmpty());
    EXPECT_THAT(again.Ships, IsEmpty());
}

TEST_F(MissionFileTest, EveryNameGivesAFileInTheFolder) {
    // Separators, the colon and the line break each become an underscore, so the result names a
    // file directly in the folder.
    EXPECT_EQ(GetFileName("data", "../a\\b:c\n"), "data/.._a_b_c_.vhm");
    EXPECT_EQ(GetFileName("data", "Điện Biên Phủ"), "data/Điện Biên Phủ.vhm");
    std::string longName = "x";
    // Each of these letters takes three bytes in UTF-8, which makes 298 bytes with the x, more
    // than the 255 that common file systems allow for a name. The single x shifts the letters off
    // multiples of three, so a cut by bytes could split one; the ending shows a whole letter.
    for (int i = 0; i < 99; ++i) longName += "ệ";
    const auto file = GetFileName(folder.Path(), longName);
    EXPECT_TRUE(file.string().ends_with("ệ.vhm"));
    EXPECT_EQ(SaveMission(mission, theatre, file), "");
    mission.Name.clear();
    EXPECT_THAT(GetMissionName(mission), testing::MatchesRegex("New Mission [0-9-]{10} [0-9:]{8}"));
}

TEST_F(MissionFileTest, NamesComeOutOfAFileOnOneLineButADescriptionKeepsItsLines) {
    // Contains both an ordinary line break and the Unicode line separator, and each must turn into
    // one space in a name.
    mission.Name = mission.Description = AddInfantry("Pusan").Name = "a\nb\u2028c";
    const MissionDraft& loaded = Reopen(MissionRecord(mission));
    EXPECT_EQ(loaded.Name, "a b c");
    EXPECT_EQ(loaded.uman.dvn.At(0)->Name, "a b c");
    EXPECT_EQ(loaded.Description, mission.Description);
}

TEST_F(MissionFileTest, AMissionKeepsItsCampaignUntilItOutgrowsThatMap) {
    // Saves the mission and returns the campaign name found in the file, so the check covers what
    // was written and not the draft's own field.
    const auto savedCampaign = [this] {
        const auto file = folder.Path() / "a.vhm";
        EXPECT_EQ(SaveMission(mission, theatre, file), "");
        return ValidateSaveFile(file, theatre).Save.value().CampaignName;
    };
    mission.Campaign = "Korea1950";
    mission.locationEnabled = PerLocation<bool>(mission.lman, false);
    mission.locationEnabled[At("Seoul")] = true;
    EXPECT_EQ(savedCampaign(), "Korea1950");
    // Seoul alone fits the Korean map, but the Java Sea lies outside it, so the mission must move
    // to the editor's map.
    mission.locationEnabled[At("Java Sea")] = true;
    EXPECT_EQ(savedCampaign(), EDITOR_MAP);
}

TEST_F(MissionFileTest, AMissionWithoutLocationsOrAPlaceToLieIsNotSaved) {
    const auto file = folder.Path() / "a.vhm";
    ASSERT_EQ(SaveMission(mission, theatre, file), "");
    const auto before = ReadFile(file);
    // The parent of this path is a regular file, so nothing can be created below it.
    EXPECT_NE(SaveMission(mission, theatre, file / "below a file.vhm"), "");
    mission.locationEnabled = PerLocation<bool>(mission.lman, false);
    // The path worked before, so here the refusal comes from having no locations. It must come
    // before the file is touched, which the comparison with the earlier content shows.
    EXPECT_NE(SaveMission(mission, theatre, file), "");
    EXPECT_EQ(ReadFile(file), before);
}

}  // namespace
}  // namespace varnholt
