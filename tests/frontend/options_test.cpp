#include "frontend/menu_test.h"
#include "frontend/options/options_file.h"

namespace varnholt {
namespace {

TEST(OptionsFile, AnyTextIsReadAsSomeChoiceOfEveryList) {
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
    std::filesystem::create_directories(PathOf("KTA_options.txt/in the way"));
    Click("Options");
    Choose("Map labels list", "Hidden");
    EXPECT_TRUE(Reads("Unable to save the options."));
    EXPECT_FALSE(Shared().Settings.ShowLabels);
}

}  // namespace
}  // namespace varnholt
