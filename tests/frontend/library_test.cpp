#include <sys/stat.h>

#include "base/numbers.h"
#include "data/tables.h"
#include "frontend/menu_test.h"
#include "save/save_limits.h"
#include "turn/saving/load_game.h"

namespace varnholt {
namespace {

using testing::ElementsAre;

TEST_F(MenuTest, TheLibraryListsTheValidFilesThatAreNamedAsMissions) {
    Write("a.vhm", "{}");
    Write("b.vhm", ToJson(SmallMission("<b>Twin</b>", "first")));
    Write("c.vhm/a folder", "");
    Write("d_vhm_copy.txt", ToJson(SmallMission("<b>Twin</b>", "<i>second</i>")));
    Write("e.txt", ToJson(SmallMission("Not listed")));
    Click("Custom Missions");
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "<b>Twin</b>", "<b>Twin</b>"));
    Click("Start Mission");
    EXPECT_FALSE(IsShown("slot0"));

    Choose("Mission list", "<b>Twin</b>");
    EXPECT_TRUE(Reads("<i>second</i>"));
    EXPECT_TRUE(Reads("Sunday, June 25, 1950"));
    EXPECT_THAT(EntriesOf("Side list"),
                ElementsAre("Communists", "UN / Allies", "Both sides [hotseat]", "North Korea", "South Korea"));
    Click("Start Mission");
    EXPECT_FALSE(IsShown("overwriteWarning")) << "every slot is empty";
    Click("slot2");
    EXPECT_EQ(gamesRequested, 1);
    EXPECT_EQ(start.LoadFile, PathOf("d_vhm_copy.txt"));
}

std::string Padded(const std::string& name, std::size_t bytes) {
    std::string text = ToJson(SmallMission(name));
    std::string padding;
    while (padding.size() < bytes) padding += "{},";
    text.insert(text.size() - 1, R"(,"Padding": [)" + padding + "{}]");
    return text;
}

// A shared folder may fill up with what others made: missions padded past any real one, records with garbage after
// them, files that never end. The list is shown before any of it is read, and what had to be read is read once.
TEST_F(MenuTest, AFolderOfHostileFilesIsListedBeforeItIsReadAndOnlyAChangedFileIsReadAgain) {
    const std::string good = ToJson(SmallMission("Good"));
    Write("oversized.vhm", Padded("Oversized", MAX_SAVE_BYTES));
    ASSERT_EQ(mkfifo(PathOf("pipe.vhm").c_str(), 0600), 0);
    for (int i = 0; i < 50; ++i) {
        const std::string number = std::to_string(i);
        create_hard_link(PathOf("oversized.vhm"), PathOf("oversized" + number + ".vhm"));
        Write("nul" + number + ".vhm", good + std::string{"\0garbage", 8});
        Write("nested" + number + ".vhm", std::string(100000, '['));
        Write("torn" + number + ".vhm", good.substr(0, good.size() / 2));
    }
    Write("good.vhm", good);
    constexpr int FILES = 202;

    // As the buttons do, and one opening after another: nothing that the readers find is taken in before both lists
    // are on the screen, and no file is sent to be read twice.
    menu->ShowMissionEditorPanel();
    menu->ShowCustomMissions();
    EXPECT_EQ(missions.FilesRead(), 0);
    EXPECT_TRUE(Reads("Reading your missions..."));
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "Good"));
    EXPECT_EQ(missions.FilesRead(), FILES);

    // Within the limit, and slow to parse: read at the first opening after it came, and at no other.
    Click("Back");
    Write("heavy.vhm", Padded("Heavy", MAX_SAVE_BYTES / 2));
    Click("Custom Missions");
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "Good", "Heavy"));
    EXPECT_EQ(missions.FilesRead(), FILES + 1) << "only the new file is read";
    Click("Back");
    OpenMenu();
    Write("good.vhm", ToJson(SmallMission("Better")));
    Click("Custom Missions");
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "Better", "Heavy"));
    EXPECT_EQ(missions.FilesRead(), FILES + 2) << "only the rewritten file is read";
}

// The rows that a list makes, redraws or makes again, as the view that shows it learns of them.
class RowsRebuilt {
public:
    explicit RowsRebuilt(const QAbstractItemModel& model) {
        const auto add = [this](int rows) { count_ += rows; };
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &context_,
                         [add](const QModelIndex&, int first, int last) { add(last - first + 1); });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, &context_,
            [add](const QModelIndex& top, const QModelIndex& bottom) { add(bottom.row() - top.row() + 1); });
        const auto all = [add, &model] { add(model.rowCount()); };
        QObject::connect(&model, &QAbstractItemModel::modelReset, &context_, all);
        QObject::connect(&model, &QAbstractItemModel::layoutChanged, &context_, all);
    }
    int Count() const { return count_; }

private:
    QObject context_;
    int count_ = 0;
};

std::string Numbered(const std::string& name, int number, const std::string& suffix = "") {
    return fmt::format("{} {:02}{}", name, number, suffix);
}

// A library of missions fills in one row at a time: a file that is read makes, redraws or drops its own row of each
// list, however many are listed already, and the chosen mission's map is not painted again for the others.
TEST_F(MenuTest, AFileThatIsReadRebuildsOnlyItsOwnRowOfEachList) {
    constexpr int LISTED = 40;
    for (int i = 0; i < LISTED; ++i)
        Write(Numbered("mission", i, ".vhm"), ToJson(SmallMission(Numbered("Mission", i))));
    Click("Custom Missions");
    ASSERT_EQ(EntriesOf("Mission list").size(), LISTED + 1);
    Click("Back");

    // Slow to read, so that the player chooses while they come; each among those listed.
    constexpr std::array NEWCOMERS{5, 15, 29};
    for (const int after : NEWCOMERS)
        Write(Numbered("mission", after, "b.vhm"), Padded(Numbered("Newcomer", after), MAX_SAVE_BYTES / 4));
    Write(Numbered("mission", 10, ".vhm"), ToJson(SmallMission("Rewritten")));
    Write(Numbered("mission", 20, ".vhm"), "{");
    const auto& library = *menu->property("library").value<MissionLibrary*>();
    RowsRebuilt play{*library.property("playList").value<MissionList*>()};
    RowsRebuilt editor{*library.property("editorList").value<MissionList*>()};
    const int read = missions.FilesRead();

    Click("Custom Missions");
    ASSERT_EQ(Find("Mission list").property("model").value<QObject*>(), library.property("playList").value<QObject*>());
    Choose("Mission list", "Mission 30");
    int mapsPainted = 0;
    QObject::connect(qobject_cast<SituationMap*>(&Find("situationMap")), &SituationMap::changed,
                     [&mapsPainted] { ++mapsPainted; });
    ASSERT_TRUE(missions.IsReading());

    QStringList shown{"< Select a mission >"};
    for (int i = 0; i < LISTED; ++i) {
        if (i != 20) shown << (i == 10 ? "Rewritten" : QString::fromStdString(Numbered("Mission", i)));
        if (Contains(NEWCOMERS, i)) shown << QString::fromStdString(Numbered("Newcomer", i));
    }
    EXPECT_EQ(EntriesOf("Mission list"), shown);
    EXPECT_EQ(missions.FilesRead() - read, 5);
    // The newcomers' rows and the rewritten one's; the broken file's row is dropped, which makes none.
    EXPECT_EQ(play.Count(), 4);
    EXPECT_EQ(editor.Count(), 4);
    EXPECT_EQ(ShownIn("Mission list"), "Mission 30");
    EXPECT_EQ(mapsPainted, 0);
}

// The game may be closed while large files are still being read. The readers are waited for, and nothing that they
// find arrives once the shelf is gone (the sanitizers' build tells of any that does).
TEST_F(MenuTest, AShelfDroppedWhileItReadsLeavesNoReaderBehind) {
    for (const char* name : {"a.vhm", "b.vhm", "c.vhm"}) Write(name, Padded(name, MAX_SAVE_BYTES / 2));
    std::optional<MissionShelf> shelf{std::in_place, theatre};
    shelf->List(Shared().DataFolder);
    ASSERT_TRUE(shelf->IsReading());
    shelf.reset();
    Settle();
}

// A changed file shows what it held until it has been read again, and may be chosen meanwhile; other files may come in.
TEST_F(MenuTest, FilesThatComeInWhileThePlayerChoosesASideLeaveTheSideListAlone) {
    Write("thaw.vhm", ToJson(SmallMission("Thaw")));
    Click("Custom Missions");
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "Thaw"));
    Click("Back");
    Write("thaw.vhm", Padded("Thaw", MAX_SAVE_BYTES / 2));
    Write("another.vhm", Padded("Another", MAX_SAVE_BYTES / 2));

    Click("Custom Missions");
    ASSERT_TRUE(missions.IsReading());
    Choose("Mission list", "Thaw");
    Click("Side list");
    QObject& sides = *Find("Side list").property("popup").value<QObject*>();
    ASSERT_TRUE(sides.property("visible").toBool());
    ASSERT_TRUE(WaitUntil([this] { return !missions.IsReading(); }));
    EXPECT_TRUE(sides.property("visible").toBool());
    Click("North Korea");
    EXPECT_EQ(ShownIn("Side list"), "North Korea");
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("< Select a mission >", "Another", "Thaw"));
    EXPECT_EQ(ShownIn("Mission list"), "Thaw");
}

TEST_F(MenuTest, ASavedGameStartedAsAMissionKeepsTheChosenSide) {
    Write("saved.vhm", ToJson(SmallSave()));
    WriteSlot(0, ToJson(SmallSave()));
    Click("Custom Missions");
    Choose("Mission list", "saved.vhm");
    Choose("Side list", "North Korea");
    Click("Start Mission");
    EXPECT_TRUE(IsShown("overwriteWarning"));
    Click("slot0");

    const auto commandAfterLoading = [this] {
        GameLogic game{BuiltInTables(), Shared().Dice, start};
        EXPECT_TRUE(LoadEncodedFile(game, theatre).Loaded);
        return std::pair{game.start.PlayerTeam[0], game.start.PlayerNation[0]};
    };
    EXPECT_EQ(commandAfterLoading(), std::pair(AXIS, NORTH_KOREA));

    OpenMenu();
    Click("Continue");
    Click("slot0");
    EXPECT_EQ(commandAfterLoading(), std::pair(ALLIED, WHOLE_SIDE));
}

TEST_F(MenuTest, TheEditorIsAskedForWithTheChosenFileOrNone) {
    Write("thaw.vhm", ToJson(SmallMission("Thaw")));
    for (const char* entry : {"Create New Campaign", "Thaw"}) {
        OpenMenu();
        Click("Mission Editor");
        Choose("Mission list", entry);
        Click("openEditor");
    }
    EXPECT_THAT(edited, ElementsAre(std::nullopt, PathOf("thaw.vhm")));
    EXPECT_THAT(TextOf("details").toStdString(),
                testing::MatchesRegex("File: thaw.vhm\nCreated: .+\nLast Modified: 4 March 2021, 17:45"));
}

TEST_F(MenuTest, DeletingAMissionAsksFirst) {
    Write("keep.vhm", ToJson(SmallMission("Keep")));
    Write("drop.vhm", ToJson(SmallMission("Drop")));
    Click("Mission Editor");
    Choose("Mission list", "Drop");
    Click("Delete");
    Screenshot("menu_delete");
    Click("reject");
    EXPECT_TRUE(exists(PathOf("drop.vhm")));

    Click("Delete");
    Click("accept");
    EXPECT_FALSE(exists(PathOf("drop.vhm")));
    EXPECT_THAT(EntriesOf("Mission list"), ElementsAre("Create New Campaign", "Keep"));
    EXPECT_EQ(ShownIn("Mission list"), "Create New Campaign");
}

}  // namespace
}  // namespace varnholt
