/*
 * Clicks through the menu as a player would, then compares the start settings it leaves in
 * `start`, the summaries of the save slots and the texts on screen with what is expected. Items
 * are found by their name or by the text they show, so a reworded label breaks these tests as
 * surely as a changed rule. Choices pile up in one menu within a test, and `start` is read only
 * after the click that fills it.
 */
#include "frontend/menu_test.h"

namespace varnholt {
namespace {

using testing::ElementsAre;

// Checks the table in both directions: the key must lead to a scenario, and the display name must
// lead back to that same key. Two rows with different keys and one display name would therefore
// fail.
TEST_F(MenuTest, EveryRowOfTheCampaignTableHasItsScenario) {
    for (const CampaignRow& row : CampaignDictionary()) {
        EXPECT_TRUE(theatre.HasScenario(row.Key)) << row.Key;
        EXPECT_EQ(GetCampaignFileName(row.DisplayName), row.Key);
    }
    // The lookup minds upper and lower case: "Korea1950" is a key of the table, and the same word
    // with a small k is not.
    EXPECT_EQ(GetCampaignDisplayName("korea1950"), "Unknown campaign");
}

TEST_F(MenuTest, TheSideListDecidesWhoPlays) {
    // `Entry` is the line picked in the side list, and the next three members are what `start`
    // must then hold. `Sentence` is only a fragment of the text shown.
    const struct {
        const char* Entry;
        Side Team;
        Nation Command;
        int Players;
        const char* Sentence;
    } cases[] = {
        {"Communists", AXIS, WHOLE_SIDE, 1, "all Axis nations."},
        {"Both sides [hotseat]", ALLIED, WHOLE_SIDE, 2, "Two players"},
        {"Indonesia", AXIS, INDONESIA, 1, "You will control the forces of Indonesia. Other Communists nations"},
        {"Commonwealth", ALLIED, CommandOf(COMMONWEALTH), 1, "forces of Commonwealth. Other Allies nations"},
    };
    // Campaign and difficulty are chosen once, ahead of the loop. Four rounds of "Start Campaign"
    // and "Back" must keep them, which the checks after the loop confirm.
    Click("New Campaign");
    Choose("Campaign list", "Konfrontasi");
    Choose("Difficulty list", "Easy");
    for (const auto& [entry, team, command, players, sentence] : cases) {
        SCOPED_TRACE(entry);
        Choose("Side list", entry);
        EXPECT_TRUE(Reads(sentence));
        EXPECT_EQ(IsShown("Difficulty list"), players == 1);
        Click("Start Campaign");
        EXPECT_EQ(std::tie(start.PlayerTeam[0], start.PlayerNation[0], start.PlayerCount),
                  std::tie(team, command, players));
        Click("Back");
    }
    // The last case gave slot 0 the Allied side, so slot 1 must hold the other one, although that
    // game has a single player.
    EXPECT_EQ(start.PlayerTeam[1], AXIS);
    EXPECT_EQ(start.Campaign, "Konfrontasi");
    EXPECT_EQ(start.Difficulty, EASY);
}

TEST_F(MenuTest, TheSideThatIsShownStartsWhenAnotherCampaignHasFewer) {
    Click("New Campaign");
    EXPECT_EQ(ShownIn("Side list"), "UN");
    EXPECT_FALSE(Find("Side list").isEnabled()) << "the tutorial is played as the UN";

    // "US" is no entry of the Malayan list, so the choice cannot survive the change of campaign.
    // The list falls back to its first entry, and the game must start with that entry and not with
    // the one chosen before.
    Choose("Campaign list", "Korean War");
    Choose("Side list", "US");
    Choose("Campaign list", "Malayan Emergency");
    EXPECT_THAT(EntriesOf("Side list"), ElementsAre("Communists", "Commonwealth", "Both sides [hotseat]"));
    EXPECT_EQ(ShownIn("Side list"), "Communists");
    Click("Start Campaign");
    EXPECT_EQ(start.PlayerTeam[0], AXIS);
    EXPECT_EQ(start.PlayerNation[0], WHOLE_SIDE);
}

TEST_F(MenuTest, EverySandboxListReachesTheSettingsAndACampaignEndsTheSandbox) {
    Click("Sandbox");
    // The first pair spells out its type, and the bare braces after it take theirs from it.
    for (const auto& [list, entry] : {std::pair{"Map list", "Taiwan"},
                                      {"Month list", "March"},
                                      {"Year list", "1958"},
                                      {"Side list", "Indonesia"},
                                      {"Difficulty list", "Easy"},
                                      {"Base ownership list", "Random sides and nations"},
                                      {"Diplomacy list", "Nuclear war"},
                                      {"Nuclear weapons list", "Not allowed"}}) {
        Choose(list, entry);
    }
    // Each of these lists appears twice under one name. The first found belongs to the Axis, the
    // last to the Allies.
    for (const auto& [list, axis, allied] : {std::tuple{"Industry list", "250", "1000"},
                                             {"Army list", "None", "Large"},
                                             {"Air force list", "Medium", "None"},
                                             {"Navy list", "Large", "Medium"}}) {
        Choose(*FindAll(list).first(), axis);
        Choose(*FindAll(list).last(), allied);
    }
    Click("Start Sandbox");

    const SandboxSettings& s = start.Sandbox;
    EXPECT_EQ(start.Campaign, "TaiwanSandbox");
    EXPECT_EQ(std::tuple(s.SandboxEnabled, s.StartMonth, s.StartYear), std::tuple(true, 3, 1958));
    EXPECT_EQ(std::tuple(s.PlayerTeam[0], start.PlayerNation[0], s.Difficulty), std::tuple(AXIS, INDONESIA, EASY));
    EXPECT_EQ(std::tuple(s.BaseOwnership, s.DiplomacyLevel, s.AllowNuclearWeapons),
              std::tuple(2, DIPLOMACY_NUCLEAR, false));
    // None, Medium and Large arrive as 0, 2 and 3, while industry keeps its number. The two sides
    // differ in every field, so swapped lists would show.
    EXPECT_EQ(std::tuple(s.AxisIndustry, s.AxisArmy, s.AxisAir, s.AxisSea), std::tuple(250, 0, 2, 3));
    EXPECT_EQ(std::tuple(s.AlliedIndustry, s.AlliedArmy, s.AlliedAir, s.AlliedSea), std::tuple(1000, 3, 0, 2));

    // `s` refers to the settings inside `start`, so the check below sees what this second start
    // changed.
    menu->ShowCampaignSelect();
    menu->StartCampaign();
    EXPECT_FALSE(s.SandboxEnabled);
}

TEST_F(MenuTest, TheTwelfthLookAtTheYearsAddsTwentyMore) {
    Click("Sandbox");
    // Eleven choices leave the list ending in 1975. The twelfth finds 1995 in it, which is 1975 +
    // 20.
    for (int look = 1; look <= 11; ++look) Choose("Year list", "1951");
    EXPECT_EQ(EntriesOf("Year list").last(), "1975");
    Choose("Year list", "1995");
    Click("Start Sandbox");
    EXPECT_EQ(start.Sandbox.StartYear, 1995);
}

// Starts from a fresh small save on each call, so no case inherits the change made by another.
std::string SaveWith(void (*change)(SaveFile&)) {
    SaveFile save = SmallSave();
    change(save);
    return ToJson(save);
}

TEST_F(MenuTest, ASlotSaysWhatItHolds) {
    // `Summary` joins name and detail with a bar. An unreadable date still gives a valid slot,
    // shown as January 1950, and a mission that is itself called "Unknown save file" is valid too,
    // so validity has to be read from the flag and not from the name.
    const struct {
        std::string File;
        const char* Summary;
        bool Valid;
    } cases[] = {
        {SaveWith([](SaveFile& s) { s.PlayerNation = NORTH_KOREA; }), "Korean War|North Korea - June 1950", true},
        {SaveWith([](SaveFile& s) { s.PlayerNation = CommandOf(COMMONWEALTH); }), "Korean War|Commonwealth - June 1950",
         true},
        {SaveWith([](SaveFile& s) { s.Sandbox = true, s.PlayerTeam2 = AXIS; }),
         "Korean War (Sandbox)|Hotseat - June 1950", true},
        {SaveWith([](SaveFile& s) { s.CustomMissionName = "Unknown save file"; }),
         "Unknown save file|Allies - June 1950", true},
        {SaveWith([](SaveFile& s) { s.CampaignName = s.Date = "?"; }), "Unknown campaign|Allies - January 1950", true},
        {"", "Unknown save file|[outdated]", false},
        {"{}", "Unknown save file|[outdated]", false},
        {R"({"Locations": [)", "Unknown save file|[corrupt]", false},
    };
    for (const auto& [file, expected, valid] : cases) {
        WriteSlot(0, file);
        const SlotSummary summary = GetSaveFileDetails(Shared().DataFolder, 0);
        EXPECT_EQ(summary.Name + "|" + summary.Detail, expected);
        EXPECT_EQ(summary.Valid, valid) << expected;
    }
}

TEST_F(MenuTest, OnlyAReadableSlotCanBeContinued) {
    WriteSlot(1, "{");
    WriteSlot(4, ToJson(SmallSave()));
    Click("Continue");
    EXPECT_FALSE(IsShown("overwriteWarning"));
    // Slot 0 was never written and slot 1 holds broken JSON, so neither click may ask for a game.
    Click("slot0");
    Click("slot1");
    EXPECT_EQ(gamesRequested, 0);

    Click("slot4");
    EXPECT_TRUE(IsShown("Loading..."));
    // A second click while the game is loading must not request it again.
    Click("slot4");
    EXPECT_EQ(gamesRequested, 1);
    EXPECT_FALSE(start.NewGame);
    EXPECT_EQ(start.LoadFile, PathOf("KTA_savefile4.txt"));
    EXPECT_EQ(SaveSlotFile(start.DataFolder, start.SaveSlot), start.LoadFile);
}

TEST_F(MenuTest, ARefusalIsShownLiterallyUntilItIsDismissed) {
    // The tags must appear as plain characters; read as markup, they would vanish from the
    // sentence.
    const QString refusal = "Unable to load this file: its campaign \"<b>x</b>\" is unknown.";
    OpenMenu(refusal);
    EXPECT_TRUE(Reads(refusal));
    Screenshot("menu_notice");
    Click("OK");
    Click("Options");
    EXPECT_FALSE(Reads(refusal));
}

}  // namespace
}  // namespace varnholt
