/*
 * Turns a draft into a record and writes it to disk. `MissionRecord` copies the mission's settings
 * and lets `MissionWriter` fill the lists with what lies at included locations. `SaveMission` then
 * picks a campaign whose map holds all these places, stamps the time, and runs the finished text
 * through the validator before it replaces the file. The draft itself is never changed:
 * adjustments are made to copies.
 */
#include <ctime>

#include <fmt/chrono.h>

#include "base/files.h"
#include "base/numbers.h"
#include "editor/model/mission_file.h"
#include "editor/model/objectives.h"
#include "game/start_settings.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/save_texts.h"
#include "save/scenario_entries.h"
#include "save/unit_entries.h"
#include "save/validator.h"

namespace varnholt {
namespace {

// Missions travel between players, so a name must do on every system.
constexpr std::string_view FORBIDDEN_IN_FILE_NAMES = R"(/\:*?"<>|)";
// With the four bytes of ".vhm" a name has at most 244 bytes, below the limit of 255 that is
// common among file systems.
constexpr std::size_t MAX_FILE_STEM_BYTES = 240;

// Fills a record's lists. A file numbers its own locations and ships, without the gaps that the excluded ones leave.
class MissionWriter {
public:
    MissionWriter(const MissionDraft& mission, SaveFile& save)
        : mission_(mission), save_(save), numbers_(mission.lman, NO_INDEX) {}

    // Locations come first because the other lists refer to their new numbers, and ships come
    // before squadrons because an air group stores its carrier's number.
    void WriteAll() {
        WriteLocations();
        WriteUnits(mission_.uman.dvn, save_.Divisions);
        WriteUnits(mission_.uman.tf, save_.Taskforces);
        WriteShips();
        WriteUnits(mission_.uman.sqn, save_.Squadrons);
    }

private:
    void WriteLocations() {
        for (const Location* location : mission_.IncludedLocations()) {
            // The number is taken before the entry is added, so it starts at 0. If the second of
            // three locations is excluded, the first gets 0 and the third gets 1.
            numbers_[*location] = Count(save_.Locations);
            LocationSave& entry = save_.Locations.emplace_back(ToEntry(*location, numbers_[*location]));
            // Each side has full intelligence on its own locations and none on the rest, so a
            // location held by neither gets 0 twice.
            entry.IntelLevel0 = location->Team == AXIS ? FULL_INTEL : 0;
            entry.IntelLevel1 = location->Team == ALLIED ? FULL_INTEL : 0;
        }
    }

    template <typename Table, typename Entry>
    void WriteUnits(const Table& table, std::vector<Entry>& entries) {
        for (const auto& unit : table) {
            if (!mission_.Includes(*unit.Location)) continue;
            Entry& entry =
                entries.emplace_back(ToEntry(unit, {unit.Index, numbers_[*unit.Location], mission_.ArrivalOf(unit)}));
            if constexpr (std::is_same_v<Entry, SquadronSave>) {
                // `at` throws if the ship was not numbered, so the carrier of a saved air group
                // must itself be at an included location.
                if (unit.Carrier != nullptr) entry.CarrierIndex = shipNumbers_.at(unit.Carrier);
            }
        }
    }

    void WriteShips() {
        for (const Ship* ship : mission_.uman.Ships) {
            // Every listed ship needs a task force here; `DropStrays` sees to that for loaded
            // missions.
            if (!mission_.Includes(*ship->TaskForce->Location)) continue;
            shipNumbers_[ship] = Count(save_.Ships);
            // Task forces keep their slot as their number, gaps included, so the ship can refer to
            // it directly.
            save_.Ships.emplace_back(ToEntry(*ship, ship->TaskForce->Index)).ShipIndex = shipNumbers_[ship];
        }
    }

    const MissionDraft& mission_;
    SaveFile& save_;
    PerLocation<int> numbers_;
    std::map<const Ship*, int> shipNumbers_;
};

VictoryCondition SettingsToSave(const MissionDraft& mission) {
    VictoryCondition settings = mission.victory;
    settings.Naval = true;
    settings.DisplayTimeIncrement = settings.TimeIncrement;
    for (const Side side : SIDES) SideRules(settings, side).KeepObjectivesAmong(mission.IncludedLocations());
    return settings;
}

// A mission that came from a smaller map may have outgrown it, and the game would drop the places added since.
bool FitsItsCampaign(const SaveFile& save, const Theatre& theatre) {
    // Compares by name, since the numbers in the record are the file's own.
    const std::vector<Location> map = theatre.LoadScenario(save.CampaignName).Locations;
    return std::ranges::all_of(save.Locations, [&](const LocationSave& entry) {
        return std::ranges::find(map, entry.Name, &Location::Name) != map.end();
    });
}

// Cuts between two characters, never inside one.
void Shorten(std::string& utf8, std::size_t maxBytes) {
    if (utf8.size() <= maxBytes) return;
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx. Cutting "aé",
    // stored as 61 C3 A9, to two bytes would begin the cut at A9, so the limit steps back to 1 and
    // "a" remains.
    const auto continuesCharacter = [](unsigned char byte) { return (byte & 0xC0U) == 0x80U; };
    while (maxBytes > 0 && continuesCharacter(utf8[maxBytes])) --maxBytes;
    utf8.resize(maxBytes);
}

}  // namespace

SaveFile MissionRecord(const MissionDraft& mission) {
    SaveFile save;
    save.CustomMissionName = mission.Name;
    save.CustomMissionDescription = mission.Description;
    save.CustomMission = true;
    save.Version = SAVE_FORMAT_VERSION;
    save.CampaignName = mission.Campaign;
    save.Difficulty = MEDIUM;
    StoreSettings(SettingsToSave(mission), save);
    save.Date = SavedDateText(mission.date);
    save.Diplomacy.assign(mission.DiplomaticStatus.begin(), mission.DiplomaticStatus.end());
    MissionWriter(mission, save).WriteAll();
    return save;
}

std::string GetMissionName(const MissionDraft& mission) {
    if (!mission.Name.empty()) return mission.Name;
    return fmt::format("New Mission {:%Y-%m-%d %I:%M:%S}", fmt::localtime(std::time(nullptr)));
}

std::filesystem::path GetFileName(const std::filesystem::path& folder, std::string missionName) {
    // The byte is taken as unsigned, or the bytes of non-ASCII letters could count as negative and
    // be replaced as control characters. "Red/Blue: 2" becomes "Red_Blue_ 2".
    const auto forbidden = [](unsigned char c) { return c < ' ' || Contains(FORBIDDEN_IN_FILE_NAMES, c); };
    std::ranges::replace_if(missionName, forbidden, '_');
    Shorten(missionName, MAX_FILE_STEM_BYTES);
    return folder / (missionName + ".vhm");
}

std::string SaveMission(const MissionDraft& mission, const Theatre& theatre, const std::filesystem::path& file) {
    SaveFile save = MissionRecord(mission);
    if (save.Locations.empty()) return "A mission needs at least one location";
    // Only the record changes its campaign; the draft keeps the one it was loaded with.
    if (!FitsItsCampaign(save, theatre)) save.CampaignName = EDITOR_MAP;
    save.DateModified = SavedTimeNow();

    const std::string text = ToJson(save);
    // The size is checked first, so an oversized text is not parsed. What the validator reads is
    // exactly the text that is written.
    if (text.size() > MAX_SAVE_BYTES || !ValidateSave(text, theatre).Save)
        return "The mission is too large to be saved";
    return ReplaceFile(file, text) ? "" : "The mission file could not be written";
}

}  // namespace varnholt
