/*
 * Tests that a game comes back from a save as it was, and that a failed load or save leaves what
 * was there before. A round trip turns the game into a record with MakeSaveFile, writes it as
 * JSON, and has LoadEncodedFile read the file that a fresh game's settings name. Two games are
 * then compared as the text of their records. Each test has its own temporary folder, which holds
 * both the file to load and the slot that EndTurn writes.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "base/files.h"
#include "data/tables.h"
#include "save/save_json.h"
#include "save/validator.h"
#include "small_mission.h"
#include "support/scenario_keys.h"
#include "support/temporary_folder.h"
#include "turn/saving/load_game.h"
#include "turn/saving/save_game.h"
#include "turn/setup.h"
#include "turn/turn.h"

namespace varnholt {
namespace {

struct Saving : testing::Test {
    GameLogic& NewGame(StartSettings start = {}) {
        start.DataFolder = folder.Path();
        return games.emplace_back(BuiltInTables(), random, std::move(start));
    }

    // Each call overwrites one file but adds a new game, so both games of a round trip can be
    // compared. It throws on refusal, as ASSERT needs a function returning void.
    GameLogic& Load(const SaveFile& save) {
        const auto file = folder.Path() / "file";
        EXPECT_TRUE(ReplaceFile(file, ToJson(save)));
        GameLogic& game = NewGame({.NewGame = false, .LoadFile = file});
        const LoadResult result = LoadEncodedFile(game, theatre);
        if (!result.Loaded) throw std::runtime_error(result.Message);
        return game;
    }

    // Without what a file does not bring back.
    static std::string Comparable(const GameLogic& game) {
        SaveFile save = MakeSaveFile(game);
        save.DateModified.clear();
        for (TaskforceSave& taskForce : save.Taskforces) taskForce.Type.clear();
        return ToJson(save);
    }

    static void PlayTurns(GameLogic& game, int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            StartTurn(game);
            EXPECT_NE(EndTurn(game), SaveOutcome::Failed);
        }
    }

    const Theatre theatre{VARNHOLT_ASSETS};
    const TemporaryFolder folder;
    Random random{1};
    // A deque, because adding a game must leave references to earlier ones valid, which a vector
    // would break when it grows.
    std::deque<GameLogic> games;
};

struct EveryScenario : Saving, testing::WithParamInterface<std::string> {};

TEST_P(EveryScenario, IsSavedAgainAsItWasLoaded) {
    StartSettings start{.Campaign = GetParam()};
    start.Sandbox = {.SandboxEnabled = GetParam().ends_with("Sandbox"), .StartYear = 1965};
    GameLogic& game = NewGame(start);
    SetUpNewGame(game, theatre);
    for (const int turns : {0, 1}) {
        PlayTurns(game, turns);
        // EXPECT_TRUE on the comparison, since EXPECT_EQ would print two whole saves on a failure.
        EXPECT_TRUE(Comparable(Load(MakeSaveFile(game))) == Comparable(game)) << "after " << turns << " turns";
    }
}

INSTANTIATE_TEST_SUITE_P(Saving, EveryScenario, testing::ValuesIn(ScenarioKeys()),
                         [](const auto& key) { return key.param; });

TEST_F(Saving, LateCarrierArrivesWithItsOwnAirGroupAcrossASave) {
    GameLogic& started = Load(SmallMission());
    EXPECT_EQ(started.ai.ScenarioAggression, 300);
    EXPECT_EQ(started.uman.DvnCount, 7);
    GameLogic& game = Load(MakeSaveFile(started));
    EXPECT_EQ(Comparable(game), Comparable(started));
    EXPECT_EQ(game.uman.sqn.size(), 0);

    PlayTurns(game, 3);
    const Ship& carrier = *game.uman.Ships.at(1);
    EXPECT_TRUE(game.uman.InPlay(*carrier.TaskForce));
    EXPECT_EQ(carrier.TaskForce->Name, "Carrier group");
    // The mission lists only VF-1, so the carrier's other places were filled on arrival, and VF-1
    // itself must still be first aboard.
    EXPECT_EQ(game.uman.sqn.size(), carrier.Type->SquadronCapacity);
    EXPECT_EQ(game.uman.SquadronsAboard(carrier).at(0)->Name, "VF-1");
}

TEST_F(Saving, UnknownPlaceMovesNoOtherAndItsObjectiveWinsNothing) {
    SaveFile mission = SmallMission();
    mission.Locations[0].Name = mission.AxisMandatory[0] = "Atlantis";
    GameLogic& game = Load(mission);
    // Garrison stood in the unknown place and Relief is not due until August, which leaves the
    // Guards of slot 7.
    ASSERT_EQ(game.uman.dvn.size(), 1);
    EXPECT_EQ(game.uman.dvn.At(7)->Location->Name, "P'yongyang");
    EXPECT_EQ(game.lman[0].Team, AXIS);
    PlayTurns(game, 1);
    EXPECT_EQ(game.victor, NO_SIDE);
}

TEST_F(Saving, ShipOfAVanishedFleetJoinsNoStrangers) {
    GameLogic& game = Load(SmallMission());
    game.uman.Remove(*game.uman.tf.At(1));
    // The new fleet takes the slot that the Picket's fleet had, so a ship saved by slot number
    // alone would turn up in it.
    game.uman.tf.Place(MakeTaskForce(game, game.lman[0], USSR), 1);
    EXPECT_TRUE(Load(MakeSaveFile(game)).uman.tf.At(1)->Ships.empty());
}

TEST_F(Saving, NewerFileLoadsWithAWarningAndABadOneChangesNothing) {
    SaveFile mission = SmallMission();
    mission.Version = SAVE_FORMAT_VERSION + 1;
    const auto file = folder.Path() / "mission.vhm";
    GameLogic& game = NewGame({.NewGame = false, .LoadFile = file});

    EXPECT_FALSE(LoadEncodedFile(game, theatre).Loaded);
    EXPECT_EQ(game.lman.size(), 0);
    ASSERT_TRUE(ReplaceFile(file, ToJson(mission)));
    EXPECT_EQ(LoadEncodedFile(game, theatre).Message, NEWER_VERSION_ALERT);
    EXPECT_EQ(game.lman.size(), 2);
}

TEST_F(Saving, SlotThatCannotBeWrittenIsReported) {
    GameLogic& game = Load(SmallMission());
    // A folder in the slot's place, with another inside so that it is not empty, cannot be
    // replaced by a file.
    std::filesystem::create_directories(SaveSlotFile(folder.Path(), 0) / "in the way");
    StartTurn(game);
    EXPECT_EQ(EndTurn(game), SaveOutcome::Failed);
}

// As if the disk filled up while a file was being written.
class DiskLimit {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default; with the signal
    // ignored, the write fails with an error instead. Only the soft limit is lowered, so that it
    // can be raised again.
    explicit DiskLimit(rlim_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit_);
        rlimit limit = oldLimit_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() {
        // The limit goes first, so that no write can meet it once the old handler is back.
        setrlimit(RLIMIT_FSIZE, &oldLimit_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;

private:
    void (*oldHandler_)(int);
    rlimit oldLimit_{};
};

TEST_F(Saving, SlotKeepsTheLastTurnWhenTheDiskFillsUp) {
    GameLogic& game = Load(SmallMission());
    StartTurn(game);
    ASSERT_EQ(EndTurn(game), SaveOutcome::Saved);
    const auto slot = SaveSlotFile(folder.Path(), 0);
    const std::optional<std::string> lastTurn = ReadFile(slot);
    {
        const DiskLimit full(100);
        StartTurn(game);
        EXPECT_EQ(EndTurn(game), SaveOutcome::Failed);
    }
    EXPECT_EQ(ReadFile(slot), lastTurn);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        files.push_back(entry.path().filename().string());
    // "file" is what Load wrote; a half-written temporary file left behind would show up as a
    // third name.
    EXPECT_THAT(files, testing::UnorderedElementsAre("file", slot.filename().string()));
}

}  // namespace
}  // namespace varnholt
