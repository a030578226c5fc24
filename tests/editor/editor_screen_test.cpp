/*
 * Works the mission editor through its screen by clicking, typing, choosing and sliding, then
 * checks the draft behind it, the record that would be saved, or the files on disk. A test first
 * opens an editor through the fixture, and may open another later to start afresh or to load a
 * file. Draft() gives the mission being edited and Record() turns it into save data without
 * writing anything. Whether the editor has closed is followed through a flag that its Left signal
 * sets.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "play/mission_author.h"
#include "play/screen_test.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/save_texts.h"

namespace varnholt {
namespace {

using testing::ElementsAre;

class EditorScreenTest : public MissionAuthor<ScreenTest> {
protected:
    // Opens a new mission, or the given file if there is one. The flag is cleared here because
    // some tests open a second editor after leaving the first; without that, their later check of
    // it would pass on the old value.
    void OpenEditor(const std::optional<std::filesystem::path>& file = {}) {
        auto& editor = Open<MissionEditor>(QmlFile("Editor", "EditorScreen"), Shared(), theatre, file);
        left = false;
        QObject::connect(&editor, &MissionEditor::Left, [this] { left = true; });
    }

    // Gives tests a fixed span of years, on which the arrival slider's far end of January 1952
    // depends. The choices also count as changes to the mission, so leaving afterwards asks first.
    void OpenEditorIn1950() {
        OpenEditor();
        Choose("startYear", "1950");
        Choose("deadlineYear", "1952");
    }

    SaveFile Record() { return MissionRecord(Draft()); }
    std::filesystem::path File(const char* name) { return Shared().DataFolder / name; }

    // Fails if any text is cut off, naming the picture, and then takes a screenshot. The prefix
    // tells the orientations apart: "map" becomes "editor-upright-map" in portrait and
    // "editor-map" otherwise, so one run does not overwrite the other.
    void ExpectTidy(const QString& picture) {
        EXPECT_EQ(ClippedTexts(), QStringList{}) << picture.toStdString();
        Screenshot((Shared().Layout.IsPortrait() ? "editor-upright-" : "editor-") + picture);
    }

    const Theatre theatre{AssetFolder()};
    bool left = false;
};

TEST_F(EditorScreenTest, EveryScenarioControlReachesTheRecord) {
    OpenEditor();
    Type("missionName", "Chromite");
    Choose("startMonth", "September");
    Choose("startYear", "1950");
    Choose("deadlineYear", "1951");
    Choose("deadlineMonth", "March");
    Choose("defendingTeam", "UN");
    Slide("turnLength", 0);
    // The three entries cover padded, unreadable and plain input: " 5000 " counts as 5000, "many"
    // as 0 and "70" as 70. The industry target that is never typed in stays 0.
    Type("Communist Casualties to inflict", " 5000 ");
    Type("UN Casualties to inflict", "many");
    Type("UN Industry to damage", "70");
    Choose("Communist AI aggression", "Reckless");
    Choose("UN Industry", "None");
    // Each click flips a switch from its default, so the checks below expect nuclear weapons on
    // and the other three off. Communist naval moves are not touched and must remain on.
    for (const char* toggle : {"UN Naval moves", "Randomised reinforcements", "Nuclear weapons", "Historical events"})
        Click(toggle);

    const SaveFile save = Record();
    EXPECT_EQ(save.CustomMissionName, "Chromite");
    EXPECT_EQ(save.Date, "09/01/1950 00:00:00");
    EXPECT_EQ(save.VictoryTimeout, DateInt(3, 1951));
    EXPECT_EQ(save.TimeoutTeam, ALLIED);
    EXPECT_THAT((std::array{save.TimeIncrement, save.DisplayTimeIncrement}), ElementsAre(1, 1));
    EXPECT_THAT((std::array{save.AxisCasualtyTarget, save.AlliedCasualtyTarget, save.AxisIndustryTarget,
                            save.AlliedIndustryTarget}),
                ElementsAre(5000, 0, 0, 70));
    // One side is changed and the other left alone in both pairs, which shows that a control does
    // not write to the wrong side: 160 and 500 are the untouched defaults.
    EXPECT_THAT((std::array{save.AxisAIAggression, save.AlliedAIAggression}), ElementsAre(1500, 160));
    EXPECT_THAT((std::array{save.AxisBaseIndustry, save.AlliedBaseIndustry}), ElementsAre(500, 0));
    EXPECT_TRUE(save.AxisNavalMoves && save.NuclearWeapons);
    EXPECT_FALSE(save.AlliedNavalMoves || save.RandomizedReinforcements || save.HistoricalEvents);
}

TEST_F(EditorScreenTest, TheTenthClickOnTheStartYearOffersMoreYearsAndKeepsTheDates) {
    OpenEditor();
    // Each Choose counts as one click on the box, so the plain click after the loop is the tenth.
    // Checking MinYear between them shows that nine are not enough.
    for (int click = 1; click <= 9; ++click) Choose("startYear", "1950");
    EXPECT_EQ(Draft().MinYear, 1948);
    Click("startYear");
    EXPECT_EQ(Draft().MinYear, 1945);
    // Three more years at the front shift the entries. A selection kept by position would slip
    // from 1950 to 1947.
    EXPECT_EQ(Find("startYear").property("currentText").toString(), "1950");
    EXPECT_EQ(Find("deadlineYear").property("currentText").toString(), "1951");
}

TEST_F(EditorScreenTest, ABaseSettingChangesNothingButItself) {
    OpenEditor();
    Location& seoul = *Draft().lman.GetLocation("Seoul");
    // An odd value set behind the screen's back, before the base is opened. Choosing the Communist
    // rate must bring 60 for that side and leave this 7 as it is.
    seoul.GuerrillaSpawnRate[ALLIED] = 7;
    ClickBase("Seoul");
    Choose("baseSide", "Communists");
    Choose("baseNation", "Japan");
    Choose("baseSupply", "Port");
    Choose("Communist Guerrillas", "High");
    Choose("baseIncluded", "Excluded");
    EXPECT_EQ(std::tuple(seoul.Team, seoul.Nationality, seoul.SupplyType), std::tuple(AXIS, JAPAN, SUPPLY_PORT));
    EXPECT_THAT(seoul.GuerrillaSpawnRate.Values, ElementsAre(60, 7));
    EXPECT_FALSE(Draft().Includes(seoul));
    EXPECT_TRUE(Reads("Controlled by Communists")) << AllText().toStdString();
}

TEST_F(EditorScreenTest, ANewCentreMovesTheMissionAndIsSelected) {
    OpenEditor();
    Click("mapTab");
    // With the radius at its lowest, the new centre decides what is included: nearby Taegu is in,
    // while the first location in the list is out.
    Slide("radius", 0);
    Click("Choose Centre");
    ClickBase("Pusan");
    EXPECT_EQ(TextOf("panelTitle"), "Pusan");
    EXPECT_TRUE(Draft().Includes(*Draft().lman.GetLocation("Taegu")));
    EXPECT_FALSE(Draft().Includes(Draft().lman[0]));
}

TEST_F(EditorScreenTest, AMoveWaitsForABaseUnlessTheTabChanges) {
    OpenEditorIn1950();
    ClickBase("Pusan");
    AddUnit("Air", "US");
    AddUnit("Ground", "US");
    const Division& division = *Draft().uman.dvn.At(0);

    Click(division.Name);
    Click("Move");
    // Changing the tab drops the pending move, so the next click on a base merely selects it. Both
    // units are checked, since the move must not pass to the squadron on the new tab either.
    OpenUnitTab("Air");
    ClickBase("Taegu");
    EXPECT_EQ(division.Location->Name, "Pusan");
    EXPECT_EQ(Draft().uman.sqn.At(0)->Location->Name, "Pusan");

    ClickBase("Pusan");
    OpenUnitTab("Ground");
    Click(division.Name);
    Click("Move");
    ClickBase("Taegu");
    EXPECT_EQ(division.Location->Name, "Taegu");
    // The copy joins the original at Taegu, which gives two rows.
    Click(division.Name);
    Click("Duplicate");
    EXPECT_EQ(FindAll("unitRow").size(), 2);
}

TEST_F(EditorScreenTest, OpeningTheDetailsChangesNothingEvenOfAUnitOutsideEveryRange) {
    OpenEditorIn1950();
    ClickBase("Pusan");
    AddUnit("Air", "US");
    Squadron& squadron = *Draft().uman.sqn.At(0);
    // These values are set directly on the draft because the controls are not meant to offer them;
    // the arrival in 1970, for one, lies far past the 1952 deadline. A control that pulled its
    // value into range on opening would write it back and change the record.
    squadron.Type = &Draft().tables.Aircraft.back();
    squadron.Strength = 300;
    squadron.Experience = 104.5f;
    Draft().SetArrival(squadron, DateInt(1, 1970));
    // Comparing the whole record as JSON catches a change in any saved field, not just in the four
    // set above.
    const std::string before = ToJson(Record());

    LongPress(squadron.Name);
    EXPECT_TRUE(Reads("January 1970"));
    Click("close");
    EXPECT_EQ(ToJson(Record()), before);
}

TEST_F(EditorScreenTest, ADivisionTakesOnlyStrengthsThatAFileCanHold) {
    OpenEditorIn1950();
    ClickBase("Pusan");
    AddUnit("Ground", "US");
    const Division& division = *Draft().uman.dvn.At(0);
    LongPress(division.Name);
    // The order matters: the first entry sets 1200, and the next three are refused and must leave
    // that number in place. The last is a valid number but too large, so it is cut to MAX_MEN.
    for (const auto& [typed, men] :
         {std::pair{"+1200", 1200}, {"-5", 1200}, {"12x", 1200}, {"", 1200}, {"999999999", MAX_MEN}}) {
        Type("men", typed);
        EXPECT_EQ(division.Strength, men) << typed;
        // The field must show the strength that was kept and not the text that was refused.
        EXPECT_EQ(TextOf("men"), QString::number(men));
    }
    // The tags must appear as typed, which fails if the name is drawn as rich text.
    Type("unitName", "<b>Smith</b>");
    Choose("unitNation", "Turkey");
    Slide("morale", 0);
    Slide("arrival", 1);
    Click("static");
    Click("close");
    EXPECT_EQ(std::tuple(division.Nationality, division.Morale, division.AIStatic), std::tuple(TURKEY, 0, true));
    EXPECT_TRUE(IsShown("<b>Smith</b>"));
    EXPECT_TRUE(IsShown("Arrives January 1952"));
}

TEST_F(EditorScreenTest, AShipGetsItsOwnNavysClassThoughAnotherNavyHasOneOfThatName) {
    OpenEditorIn1950();
    ClickBase("Pusan");
    AddUnit("Sea", "Australia");
    const TaskForce& fleet = *Draft().uman.tf.At(0);
    LongPress(fleet.Name);
    // Tries each class on offer, because a lookup by name alone could find another navy's class of
    // the same name. The nationality check catches that, and the name check shows that the chosen
    // entry was the one applied.
    for (const QString& entry : Find("shipType0").property("model").toStringList()) {
        Choose("shipType0", entry);
        EXPECT_EQ(fleet.Ships[0]->Type->Nationality, AUSTRALIA) << entry.toStdString();
        EXPECT_TRUE(entry.startsWith(QString::fromUtf8(fleet.Ships[0]->Type->Name)));
    }

    Type("shipName1", "Second");
    // Removing the first ship moves the second up a row, so its name must follow it to row 0.
    Click("removeShip0");
    EXPECT_EQ(TextOf("shipName0"), "Second");
    while (!fleet.Ships.empty()) Click("removeShip0");
    // A fleet emptied of ships remains open in the panel and can be given a new one.
    Click("Add Ship");
    EXPECT_EQ(fleet.TotalShipCount(), 1);
}

TEST_F(EditorScreenTest, AFleetsExperienceGoesToItsCrewsAndSoIntoTheFile) {
    OpenEditorIn1950();
    ClickBase("Pusan");
    AddUnit("Sea", "US");
    LongPress(Draft().uman.tf.At(0)->Name);
    Slide("experience", 1);
    // Experience is saved per ship, so the slider's top end must reach each ship's record as
    // MAX_RATING.
    EXPECT_THAT(Record().Ships, testing::Each(testing::Field(&ShipSave::Experience, MAX_RATING)));
}

TEST_F(EditorScreenTest, SavingAsksBeforeReplacingAnyFileButTheOneBeingEdited) {
    // This file is on disk but was not opened in the editor, so saving under its name must ask.
    // Refusing keeps both the file and the editor; accepting replaces the file and leaves.
    ASSERT_TRUE(ReplaceFile(File("Other.vhm"), "precious"));
    OpenEditor();
    Type("missionName", "Other");
    Click("Save");
    Click("reject");
    EXPECT_FALSE(left);
    EXPECT_EQ(ReadFile(File("Other.vhm")), "precious");
    Click("Save");
    Click("accept");
    EXPECT_TRUE(left);

    // Now the same file is the one being edited, so a single click on Save must be enough.
    OpenEditor(File("Other.vhm"));
    Click("Save");
    EXPECT_TRUE(left);
}

TEST_F(EditorScreenTest, AFailedWriteKeepsTheEditorOpen) {
    // A folder under the mission's file name makes the save fail: the name is taken, so the editor
    // asks, but even after consent a file cannot be written there.
    create_directories(File("Blocked.vhm"));
    OpenEditor();
    Type("missionName", "Blocked");
    Click("Save");
    Click("accept");
    EXPECT_FALSE(left);
    EXPECT_EQ(TextOf("alert"), "The mission file could not be written");
}

TEST_F(EditorScreenTest, LeavingAsksOnlyWhenChangesWouldBeLost) {
    OpenEditor();
    // Selecting a base is no change to the mission, so leaving needs no answer.
    ClickBase("Seoul");
    Click("exitToMenu");
    EXPECT_TRUE(left);

    OpenEditorIn1950();
    Click("exitToMenu");
    EXPECT_FALSE(left);
    Click("accept");
    EXPECT_TRUE(left);
}

TEST_F(EditorScreenTest, ARefusedOrNewerFileIsAnnounced) {
    ASSERT_TRUE(ReplaceFile(File("a.vhm"), "{}"));
    OpenEditor(File("a.vhm"));
    EXPECT_TRUE(TextOf("alert").startsWith("Unable to load this file"));

    SaveFile newer = Record();
    // A version one above the current one brings a warning, but the mission is still loaded, as
    // the name check shows. The "{}" before it is refused.
    ++newer.Version;
    ASSERT_TRUE(ReplaceFile(File("a.vhm"), ToJson(newer)));
    OpenEditor(File("a.vhm"));
    EXPECT_EQ(TextOf("alert").toStdString(), NEWER_VERSION_ALERT);
    EXPECT_EQ(Draft().Name, newer.CustomMissionName);
}

TEST_F(EditorScreenTest, EveryPanelFitsBothWaysUp) {
    for (const QSize size : {QSize{1280, 720}, QSize{720, 1280}}) {
        Resize(size.width(), size.height());
        OpenEditorIn1950();
        ExpectTidy("objectives");
        // The rules lie further down the same page, so they must be scrolled into view for the
        // second picture.
        ScrollIntoView(Find("Historical events"));
        ExpectTidy("rules");
        Click("mapTab");
        for (const char* button : {"Land Units", "Air Units", "Naval Units"}) Click(button);
        ExpectTidy("map");
        Click("showDiplomacy");
        Choose("diplomacyNation", "Japan");
        Choose("diplomacyStatus", "Neutral");
        ExpectTidy("diplomacy");
        Click("close");

        ClickBase("Pusan");
        AddUnit("Sea", "US", "US Carrier Group");
        AddUnit("Ground", "US");
        AddUnit("Air", "US");
        for (const char* tab : {"Ground", "Air", "Sea"}) {
            OpenUnitTab(tab);
            // The last row is taken, and its name is copied because the clicks that follow may
            // rebuild the rows.
            const QString row = Editor().Units()->Rows().back().Name;
            Click(row);
            ExpectTidy(tab);
            LongPress(row);
            ExpectTidy(tab + QString{"-details"});
            Click("close");
        }
        Click("Info");
        ExpectTidy("info");
    }
}

}  // namespace
}  // namespace varnholt
