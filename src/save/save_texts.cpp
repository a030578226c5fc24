/*
 * Converts between the texts inside a save and the values they stand for: dates, times and lists
 * of kill counts. Writing goes through fixed formats; reading splits the text and passes its
 * numbers to ParseCount, which is strict about stray characters and range. It also names the file
 * of a save slot.
 */
#include "save/save_texts.h"

#include <charconv>
#include <ctime>

#include <fmt/format.h>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "save/save_limits.h"

namespace varnholt {
namespace {

std::optional<int> ParseCount(std::string_view text, int most) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // The whole text must be the number: "12a", an empty text and a value too large for an int all
    // fail.
    if (error != std::errc{} || end != text.data() + text.size() || count < 0 || count > most) return std::nullopt;
    return count;
}

bool IsTimeOfDay(std::string_view text) {
    const auto parts = Split(text, ':');
    return parts.size() == 3 && ParseCount(parts[0], 23) && ParseCount(parts[1], 59) && ParseCount(parts[2], 59);
}

std::string TimeText(int year, int month, int day, int hour, int minute, int second) {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

}  // namespace

std::filesystem::path SaveSlotFile(const std::filesystem::path& dataFolder, int slot) {
    return dataFolder / fmt::format("KTA_savefile{}.txt", slot);
}

std::string SavedDateText(Date date) {
    return TimeText(YearOf(date), MonthOf(date), DayOf(date), 0, 0, 0);
}

std::string SavedTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return TimeText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

std::optional<Date> ParseSavedDate(std::string_view text) {
    const auto dayAndTime = Split(text, ' ');
    // The time of day may be left out. If present it must be valid, but it is then dropped.
    if (dayAndTime.size() > 2 || (dayAndTime.size() == 2 && !IsTimeOfDay(dayAndTime[1]))) return std::nullopt;
    const auto parts = Split(dayAndTime[0], '/');
    if (parts.size() != 3) return std::nullopt;

    const auto month = ParseCount(parts[0], 12);
    const auto day = ParseCount(parts[1], 31);
    const auto year = ParseCount(parts[2], LATEST_YEAR);
    if (!month || !day || !year || *year < EARLIEST_YEAR) return std::nullopt;
    const auto date = std::chrono::year{*year} / *month / *day;
    // Catches what the single ranges let through, such as 02/30/1950 or month 0.
    return date.ok() ? std::optional<Date>(date) : std::nullopt;
}

Date SavedDateOrDefault(std::string_view text) {
    const auto date = ParseSavedDate(text);
    if (!date) {
        LOG_WARNING("Bad date format: {}", text);
        return MakeDate(1950, 1, 1);
    }
    LOG_INFO("Parsing success, {}", SavedDateText(*date));
    return *date;
}

std::string KillListText(std::span<const int> kills) {
    std::string text;
    // Capped at the most that ParseKillList accepts, so that a huge count does not make the list
    // unreadable.
    for (const int count : kills) (text += fmt::to_string(std::min(count, MAX_KILLS))) += ',';
    return text;
}

bool ParseKillList(std::string_view text, std::span<int> kills) {
    auto parts = Split(text, ',');
    // The comma at the end leaves an empty last part: "0,2,0," splits into four, of which three
    // are counts.
    parts.pop_back();
    if (parts.size() > kills.size()) return false;
    for (int i = 0; i < Count(parts); ++i) {
        const auto count = ParseCount(parts[i], MAX_KILLS);
        if (!count) return false;
        // Counts before a bad part are already stored when the parse fails. With a short list, the
        // rest of the table stays as it was.
        kills[i] = *count;
    }
    return true;
}

}  // namespace varnholt
