/*
 * Plays custom missions through the window, from the editor to the fighting. One test saves a
 * mission, reopens it, compares the two saves and plays until a delayed carrier fleet arrives.
 * Another sends a mission to a local HTTPS server, gets it back and fights it, and the last closes
 * the window over unsaved changes. The fixture's helpers work on whatever screen is open, so each
 * relies on the steps before it.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "play/https_server.h"
#include "play/journeys/play_test.h"
#include "play/mission_author.h"
#include "save/save_json.h"
#include "screen/ui_manager.h"

namespace varnholt {
namespace {

constexpr char MISSION[] = "Late Carrier";
constexpr int CARRIER_ARRIVAL = DateInt(3, 1950);

class CustomMissionJourney : public MissionAuthor<PlayTest> {
protected:
    void SetUpTheWar() {
        Type("missionName", MISSION);
        Choose("startYear", "1950");
        Choose("deadlineMonth", "March");
        Choose("deadlineYear", "1950");
        Click("Randomised reinforcements");
        Click("showDiplomacy");
        Choose("diplomacyNation", "Japan");
        Choose("diplomacyStatus", "Neutral");
        Click("close");
    }

    void RaiseForcesAt(std::string_view base, const QString& nation, const QString& navy, const char* wantedBy) {
        ClickBase(base);
        Click("Info");
        Choose(wantedBy, "Mandatory");
        AddUnit("Ground", nation);
        AddUnit("Air", nation);
        AddUnit("Sea", navy);
    }

    // Needs a selected base whose first listed unit is a fleet.
    const TaskForce& FirstListedFleet() { return *As<TaskForce>(*Editor().Units()->Rows().at(0).Unit); }

    // The deleted fleet leaves gaps among the ships and the slots, which the late one fills.
    void AddLateCarriersInPlaceOfAnotherFleet() {
        ClickBase("Sea of Japan");
        AddUnit("Sea", "US", "US Carrier Group");
        AddUnit("Sea", "Australia", "Australian Carrier Group");
        // A template may by chance come without its carriers.
        for (int attempt = 0; attempt < 5 && airGroups == 0; ++attempt) {
            // airGroups starts at 0, so the first fleet is replaced at least once even if it came
            // with carriers. Further rounds run while the newcomer has no room for air groups.
            Click(FirstListedFleet().Name);
            Click("Delete");
            AddUnit("Sea", "US", "US Carrier Group");
            airGroups = FirstListedFleet().AirWingCapacity();
        }
        LongPress(FirstListedFleet().Name);
        Type("unitName", "Task Force Late");
        Slide("arrival", 1);
        Click("close");
        // Ties the slider's position to CARRIER_ARRIVAL, the month that the playing test waits
        // for.
        ASSERT_TRUE(IsShown("Arrives March 1950"));

        Click("objectivesTab");
        // The deadline was March 1950, the very month of the arrival; a year more leaves time to
        // play past it.
        Choose("deadlineYear", "1951");
    }

    // Everything but the time of saving.
    std::string SaveAndRead() {
        Click("Save");
        SaveFile save = FromJson(ReadFile(Shared().DataFolder / "Late Carrier.vhm").value());
        // Checks that a time was stored and blanks it in one step, so that two saves of the same
        // mission compare equal as text.
        EXPECT_NE(std::exchange(save.DateModified, ""), "");
        return ToJson(save);
    }

    void PlayATurn(UIManager& screen) {
        while (IsShown("news")) Click("closeNews");
        Click("endTurn");
        // A failed ASSERT leaves just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well. The review can be paged through once resolving has ended.
        ASSERT_TRUE(AdvanceUntil([&] { return !screen.State()->Resolving; }));
        while (screen.State()->mode == ScreenState::MODE_REVIEW) Click(IsShown("news") ? "closeNews" : "reviewNext");
    }

    static const TaskForce* LateFleet(const GameLogic& game) {
        // The result points into the game's own list, so the tests look the fleet up afresh rather
        // than keep it across turns. Null means that it has not arrived.
        const auto found = std::ranges::find(game.uman.tf, "Task Force Late", &Unit::Name);
        return found == game.uman.tf.end() ? nullptr : &*found;
    }

    // Filled while the mission is built and compared with the squadrons aboard once the fleet has
    // arrived.
    int airGroups = 0;
};

TEST_F(CustomMissionJourney, ALateCarrierSurvivesSavingAndReopeningAndArrivesWithOneSetOfAirGroups) {
    Click("Mission Editor");
    Click("Create Mission");
    SetUpTheWar();
    RaiseForcesAt("Namp'o", "North Korea", "Soviet Union", "UN Objective");
    RaiseForcesAt("Pusan", "US", "US", "Communist Objective");
    ASSERT_NO_FATAL_FAILURE(AddLateCarriersInPlaceOfAnotherFleet());
    const std::string created = SaveAndRead();

    Click("Mission Editor");
    Choose("Mission list", MISSION);
    Click("Edit Mission");
    Screenshot("editor-reopened");
    // Reopening and saving without a change must give the same text, or the editor lost or altered
    // something on the way.
    EXPECT_EQ(SaveAndRead(), created);

    Shared().Settings.ShowActionDisplay = false;
    Click("Custom Missions");
    Choose("Mission list", MISSION);
    Choose("Side list", "UN / Allies");
    Click("Start Mission");
    ChooseSlot(0);
    ASSERT_NE(Current<UIManager>(), nullptr) << AllText().toStdString();
    const GameLogic& game = Current<UIManager>()->Game();
    EXPECT_EQ(game.DiplomaticStatus.GetDiplomaticStatus(JAPAN), DIPLOMACY_NEUTRAL);
    // Pusan was made mandatory as a Communist objective, which the game keeps on its Axis side.
    EXPECT_THAT(game.victory.AxisMandatory, testing::ElementsAre("Pusan"));
    // The Soviet fleet at Namp'o, the US one at Pusan and the Australian one in the Sea of Japan;
    // the late fleet is not among them yet.
    EXPECT_EQ(game.uman.tf.size(), 3);

    while (game.DateStatic < CARRIER_ARRIVAL) {
        ASSERT_EQ(LateFleet(game), nullptr);
        ASSERT_NO_FATAL_FAILURE(PlayATurn(*Current<UIManager>()));
    }
    ASSERT_NE(LateFleet(game), nullptr);
    const auto aboard = [&](const Squadron& squadron) { return squadron.InTaskForce(*LateFleet(game)); };
    EXPECT_GT(airGroups, 0);
    // If the air groups were created twice, a fleet with room for 2 would count 4 here.
    EXPECT_EQ(std::ranges::count_if(game.uman.sqn, aboard), airGroups);
}

TEST_F(CustomMissionJourney, AMissionOfRandomForcesIsUploadedDownloadedAndFought) {
    HttpsServer server;
    // The server's certificate has to be trusted and its address written to sharing.ini before the
    // upload, or the request would not reach it.
    Shared().Https.TrustCertificate(server.Certificate());
    ASSERT_TRUE(
        ReplaceFile(Shared().DataFolder / "sharing.ini", "address=" + server.Address().toString().toStdString()));
    Click("Mission Editor");
    Click("Create Mission");
    Type("missionName", MISSION);
    Click("mapTab");
    for (const char* button : {"Land Units", "Land Units", "Air Units"}) Click(button);
    Click("Save");

    Click("Mission Editor");
    Choose("Mission list", MISSION);
    server.AnswerWith("K7Q2X");
    Click("Upload");
    ASSERT_TRUE(WaitUntil([&] { return Reads("copied to clipboard"); }));
    // The last request is the upload, so its body sent back makes the download the very mission
    // that was uploaded.
    server.AnswerWith(server.Requests().back().Body);
    Click("Download");
    Type("code", "K7Q2X");
    ASSERT_TRUE(WaitUntil([&] { return IsShown("Play"); }));

    Shared().Settings.ShowActionDisplay = false;
    Click("Play");
    Choose("Side list", "UN / Allies");
    Click("Start Mission");
    ChooseSlot(0);
    // The code typed for the download becomes part of the file's name, and the game must start
    // from that file.
    EXPECT_EQ(Start().LoadFile.filename(), "download_K7Q2X.vhm");
    ASSERT_NE(Current<UIManager>(), nullptr) << AllText().toStdString();
    const GameLogic& game = Current<UIManager>()->Game();
    // The forces are random, so the first Allied losses may come in any turn; eight is the limit.
    for (int turn = 0; turn < 8 && game.TotalCasualties[ALLIED] == 0; ++turn)
        ASSERT_NO_FATAL_FAILURE(PlayATurn(*Current<UIManager>()));
    EXPECT_GT(game.TotalCasualties[ALLIED], 0);
}

TEST_F(CustomMissionJourney, ClosingTheWindowAsksBeforeChangesAreLost) {
    Click("Mission Editor");
    Click("Create Mission");
    Type("missionName", MISSION);
    // A refused close returns false and leaves the question open. Rejecting it keeps the window,
    // so the second close has to ask again before accepting shuts it.
    EXPECT_FALSE(Window().close());
    Click("reject");
    EXPECT_FALSE(Window().close());
    Click("accept");
    EXPECT_FALSE(Window().isVisible());
}

}  // namespace
}  // namespace varnholt
