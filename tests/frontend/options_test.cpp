/*
 * Checks how options are read from text, chosen in the menu, applied to the shared services and
 * kept in a file. They are stored as one line of list positions between bars, which the tests
 * compare with the settings in memory. The later tests put something else in the file's place, or
 * make its folder impossible to create, and check what the player is told.
 */
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include "frontend/menu_test.h"
#include "frontend/options/options_file.h"

namespace varnholt {
namespace {

TEST(OptionsFile, AnyTextIsReadAsSomeChoiceOfEveryList) {
    // A position past the end of its list becomes the last entry, so 7 turns into 1 and 4 into 3,
    // and fields beyond the seventh are dropped. A field that is no whole number gives 0, even the
    // empty fourth one, whose default is 1. A plus sign and surrounding blanks are accepted, while
    // -1 becomes 0. Missing fields take their defaults. The seventh needs its closing bar: without
    // it, 1 is read as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"OPTIONS|1|2|3|0|1|2|1|", "OPTIONS|1|2|3|0|1|2|1|"},
        {"OPTIONS|1|2|3|0|1|2|1", "OPTIONS|1|2|3|0|1|2|0|"},
        {"OPTIONS|1|1|2", "OPTIONS|1|1|2|1|0|0|0|"},
        {"", "OPTIONS|0|0|0|1|0|0|0|"},
        {"?|x|1x|1.5||+1| 2\n|-1|", "OPTIONS|0|0|0|0|1|2|0|"},
        {"OPTIONS|7|99999999999999999999999|4|2|2|3|2|5|", "OPTIONS|1|2|3|1|1|2|1|"},
    };
    for (const auto& [text, rewritten] : cases) EXPECT_EQ(OptionsText(ParseOptions(text, {})), rewritten) << text;
}

TEST_F(MenuTest, EveryOptionTakesEffectAndIsKept) {
    EXPECT_EQ(ReadFile(PathOf("KTA_options.txt")), "OPTIONS|0|0|0|1|0|0|0|");
    Click("Options");
    for (const OptionList& option : OptionLists()) {
        // Takes the last entry if the default is the first, and otherwise the first, so that the
        // choice differs from the default: the fourth position in the file goes from 1 to 0, the
        // others go up from 0.
        const int other = option.Position({}) == 0 ? static_cast<int>(option.Entries.size()) - 1 : 0;
        Choose(QString{option.Title} + " list", option.Entries[other]);
    }
    const Options chosen{.ShowActionDisplay = false,
                         .Sound = SoundMode::Silent,
                         .Style = MapStyle::Traditional,
                         .EndTurnConfirmation = true,
                         .ShowLabels = false,
                         .Rotation = SCREENROTATIONMODE_LANDSCAPE,
                         .ShowAIBattleReports = false};
    EXPECT_EQ(Shared().Settings, chosen);
    EXPECT_EQ(Shared().Sound.MasterVolume(), 0);
    EXPECT_EQ(ReadFile(PathOf("KTA_options.txt")), "OPTIONS|1|2|3|0|1|2|1|");

    Choose("Sound list", "Sound only");
    Choose("Screen rotation list", "Portrait");
    EXPECT_EQ(Shared().Sound.MasterVolume(), 1);
    EXPECT_TRUE(Shared().Layout.IsPortrait());
    EXPECT_EQ(ClippedTexts(), QStringList{});
}

TEST_F(MenuTest, AFailureToKeepTheOptionsIsReported) {
    std::filesystem::remove(PathOf("KTA_options.txt"));
    // A folder with something in it now has the file's name, so no file can take its place.
    std::filesystem::create_directories(PathOf("KTA_options.txt/in the way"));
    Click("Options");
    Choose("Map labels list", "Hidden");
    EXPECT_TRUE(Reads("Unable to save the options."));
    // The choice holds for the running game even though it could not be kept.
    EXPECT_FALSE(Shared().Settings.ShowLabels);
}

constexpr char UNREADABLE[] =
    "The options file cannot be read. The game plays with the default options and leaves the file as it is.";

// Whatever rewrites a file changes one of these.
std::tuple<ino_t, off_t, std::int64_t> Identity(const std::filesystem::path& file) {
    // Looks at the entry without opening it, since opening a pipe that nobody writes to would wait
    // without end.
    struct stat status {};
    EXPECT_EQ(lstat(file.c_str(), &status), 0);
    return {status.st_ino, status.st_size, status.st_mtim.tv_sec * 1000000000 + status.st_mtim.tv_nsec};
}

TEST_F(MenuTest, AnOptionsFileThatCannotBeReadIsLeftAloneAndToldOfOnce) {
    const auto file = PathOf("KTA_options.txt");
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a file too large to be options",
         [&] {
             Write("KTA_options.txt", "OPTIONS|1|");
             std::filesystem::resize_file(file, MAX_FILE_BYTES + 1);
         }},
        {"a file without leave to read it",
         [&] {
             Write("KTA_options.txt", "OPTIONS|1|2|3|0|1|2|1|");
             std::filesystem::permissions(file, std::filesystem::perms::none);
         }},
    };
    for (const auto& [kind, make] : cases) {
        // The fixture's own menu has already written an options file, and mkfifo fails on a name
        // that is taken.
        std::filesystem::remove(file);
        make();
        if (access(file.c_str(), R_OK) == 0 && std::filesystem::is_regular_file(file)) continue;  // read by root
        const auto before = Identity(file);
        // A new start of the game.
        Shared().Settings = {};
        // Settings and notes outlive a menu, so both are cleared by hand; otherwise what one case
        // left behind would count for the next.
        Shared().OptionsNotes = {};
        OpenMenu();
        EXPECT_EQ(Identity(file), before) << kind;
        EXPECT_TRUE(Reads(UNREADABLE)) << kind;
        EXPECT_EQ(Shared().Settings, Options{}) << kind;
        Click("OK");
        Click("Options");
        // The choice takes effect with no attempt to keep it: no notice appears, and the file is
        // still the same at the end.
        Choose("Map labels list", "Hidden");
        EXPECT_FALSE(Shared().Settings.ShowLabels);
        EXPECT_EQ(menu->property("notice").toString(), "") << kind;

        OpenMenu();
        EXPECT_EQ(menu->property("notice").toString(), "") << kind << " is told once";
        EXPECT_EQ(Identity(file), before) << kind;
    }
}

TEST_F(MenuTest, AFolderThatKeepsNoOptionsIsToldOfOnce) {
    Write("no folder", "");
    // A plain file stands where a folder is needed, so nothing can be created below it.
    Services elsewhere{TestEnvironment(PathOf("no folder") / "data")};
    MissionShelf noMissions{theatre};
    for (int opening = 0; opening < 3; ++opening) {
        auto& other =
            Open<MenuManager>(QmlFile("Frontend", "MenuScreen"), elsewhere, theatre, start, noMissions, QString{});
        EXPECT_EQ(other.property("notice").toString(), opening == 0 ? "Unable to save the options." : "") << opening;
    }
    // Puts back a menu over the fixture's own members, since the services and the shelf made above
    // end with this function while the screen stays open.
    OpenMenu();
}

}  // namespace
}  // namespace varnholt
