/*
 * Reads a save slot far enough to describe it on a button, without starting the game from it. An
 * absent file leaves the default "Empty" summary, while a file that cannot be used still counts as
 * occupied and gives its reason. Only a save that parses and has locations is marked valid.
 */
#include "frontend/setup/save_slots.h"

#include "base/files.h"
#include "base/log.h"
#include "frontend/setup/campaign_table.h"
#include "frontend/setup/side_list.h"
#include "platform/desktop.h"
#include "save/save_json.h"
#include "save/save_limits.h"
#include "save/save_texts.h"
#include "screen/units/flags.h"

namespace varnholt {
namespace {

SlotSummary Unknown(const QString& reason) {
    return {.Name = "Unknown save file", .Detail = "[" + reason + "]", .Occupied = true};
}

// A custom mission's own name takes precedence over the campaign table's.
QString NameOf(const SaveFile& save) {
    const std::string_view name =
        save.CustomMissionName.empty() ? GetCampaignDisplayName(save.CampaignName) : save.CustomMissionName;
    return QString::fromUtf8(name) + (save.Sandbox ? " (Sandbox)" : "");
}

QString PlayerOf(const SaveFile& save) {
    // Tested first, since with two players neither a single nation nor a single side describes who
    // commands. EmblemOf follows the same order and gives no picture here.
    if (save.PlayerTeam2 != NO_SIDE) return "Hotseat";
    if (save.PlayerNation != WHOLE_SIDE) return CommandName(save.PlayerNation);
    return save.PlayerTeam == ALLIED ? "Allies" : "Communists";
}

QString EmblemOf(const SaveFile& save, Date date) {
    if (save.PlayerTeam2 != NO_SIDE) return {};
    if (save.PlayerNation != WHOLE_SIDE) return FlagFile(save.PlayerNation, DateInt(date));
    return save.PlayerTeam == ALLIED ? "art/markers/side_allied.svg" : "art/markers/side_axis.svg";
}

SlotSummary SummaryOf(const SaveFile& save) {
    if (save.Locations.empty()) return Unknown("outdated");
    const Date date = SavedDateOrDefault(save.Date);
    return {.Name = NameOf(save),
            .Detail = PlayerOf(save) + " - " + ShownDate(date, "MMMM yyyy"),
            .Emblem = EmblemOf(save, date),
            .Occupied = true,
            .Valid = true};
}

}  // namespace

SlotSummary GetSaveFileDetails(const std::filesystem::path& dataFolder, int slot) {
    const std::filesystem::path file = SaveSlotFile(dataFolder, slot);
    // The overload with an error code reports failure as false instead of throwing, so a path that
    // cannot be examined also shows as "Empty".
    if (std::error_code error; !std::filesystem::exists(file, error)) return {};

    LOG_INFO("Loading from {}", file.string());
    const auto text = ReadFile(file, MAX_SAVE_BYTES);
    if (!text) return Unknown("corrupt");
    // An empty file ends here as well, since it has no first character to match.
    if (!text->starts_with('{')) return Unknown("outdated");
    try {
        return SummaryOf(FromJson(*text));
    } catch (const BadFile&) {
        return Unknown("corrupt");
    }
}

}  // namespace varnholt
