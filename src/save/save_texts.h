#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/calendar.h"

// The texts that a saved game is filed under, and those inside it that stand for something else.
namespace varnholt {

constexpr std::string_view NEWER_VERSION_ALERT =
    "This mission was created using a later version of the game and may not work reliably. "
    "Please update your game to the latest version.";

std::filesystem::path SaveSlotFile(const std::filesystem::path& dataFolder, int slot);

// "10/01/1950 00:00:00" for 1 October 1950, whatever the locale.
std::string SavedDateText(Date date);
// The local time now, in the same form.
std::string SavedTimeNow();
std::optional<Date> ParseSavedDate(std::string_view text);
// 1 January 1950 when the text is no date.
Date SavedDateOrDefault(std::string_view text);

// "0,2,0,": every count is followed by a comma.
std::string KillListText(std::span<const int> kills);
// Fills the table from its start. False when the text has too many counts, or a part that is none.
bool ParseKillList(std::string_view text, std::span<int> kills);

}  // namespace varnholt
