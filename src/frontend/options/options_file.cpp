/*
 * Turns the options into one line of text and back. OptionLists is the single table behind both
 * directions: its order gives each option its part number in the file, and its function pointers
 * read and write the matching field of Options. OptionsText writes every position followed by a
 * bar, and ParseOptions walks the same table over the split text. Moving or inserting a list
 * therefore changes the meaning of files already saved, and the part constants must move with it.
 */
#include "frontend/options/options_file.h"

#include <algorithm>
#include <cstdlib>

#include "base/numbers.h"
#include "base/text.h"

namespace varnholt {
namespace {

// Parts of the file, which begins with its heading as part 0.
constexpr int END_TURN_PART = 4;
constexpr int LABELS_PART = 5;
constexpr int BATTLE_REPORTS_PART = 7;

// A switch is on at position 0.
template <bool Options::*Switch>
OptionList SwitchList(const char* title, const char* on, const char* off) {
    // The field is a template argument, so the lambdas capture nothing and can be stored as plain
    // function pointers. Any position other than 0 switches off.
    return {title,
            {on, off},
            [](const Options& options) { return options.*Switch ? 0 : 1; },
            [](Options& options, int position) { options.*Switch = position == 0; }};
}

// The position is the enum's own number, so the entries must stand in the order of its values,
// starting at 0.
template <typename Code, Code Options::*Field>
OptionList CodeList(const char* title, std::vector<const char*> entries) {
    return {title, std::move(entries), [](const Options& options) { return ToInt(options.*Field); },
            [](Options& options, int position) { options.*Field = Code{position}; }};
}

// The whole part must be a number, with white space allowed after it. In a list of four entries "2
// " gives 2, "9" gives 3, "-1" gives 0, and "2x" gives 0 because of the x. An empty part gives 0
// too.
int PositionIn(const OptionList& list, const std::string& part) {
    char* end = nullptr;
    // On overflow strtol returns the largest or smallest long, which the clamp below brings into
    // range before the cast to int.
    const long number = std::strtol(part.c_str(), &end, 10);
    const bool isNumber = part.find_first_not_of(" \t\r\n", end - part.c_str()) == std::string::npos;
    return isNumber ? static_cast<int>(std::clamp<long>(number, 0, Count(list.Entries) - 1)) : 0;
}

}  // namespace

std::span<const OptionList> OptionLists() {
    // Built once and kept until the program ends: the options panel holds references to these
    // elements.
    static const std::vector<OptionList> LISTS{
        SwitchList<&Options::ShowActionDisplay>("Battle replays", "Shown", "Skipped"),
        CodeList<SoundMode, &Options::Sound>("Sound", {"Music and sound", "Sound only", "Silent"}),
        CodeList<MapStyle, &Options::Style>(
            "Map style", {"Satellite with frontline", "Traditional with frontline", "Satellite", "Traditional"}),
        SwitchList<&Options::EndTurnConfirmation>("Confirm end of turn", "Ask first", "Do not ask"),
        SwitchList<&Options::ShowLabels>("Map labels", "Shown", "Hidden"),
        CodeList<RotationMode, &Options::Rotation>("Screen rotation", {"Automatic", "Portrait", "Landscape"}),
        SwitchList<&Options::ShowAIBattleReports>("AI allies' battle reports", "Shown", "Skipped"),
    };
    return LISTS;
}

std::filesystem::path OptionsFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "KTA_options.txt";
}

std::string OptionsText(const Options& options) {
    std::string text = "OPTIONS|";
    for (const OptionList& list : OptionLists()) text += std::to_string(list.Position(options)) + '|';
    return text;
}

Options ParseOptions(std::string_view text, Options current) {
    auto parts = Split(text, '|');
    // The last option counts only once the closing bar shows that it is whole.
    if (Count(parts) == BATTLE_REPORTS_PART + 1) parts.pop_back();

    for (int part = 1; const OptionList& list : OptionLists()) {
        // In a shorter text the missing parts fall back to 0, except the two named below, which
        // keep the value in `current`. "OPTIONS|1|2" sets the first two lists to 1 and 2, the
        // third, sixth and seventh to 0, and leaves the fourth and fifth alone.
        if (part < Count(parts)) {
            list.Choose(current, PositionIn(list, std::string{parts[part]}));
        } else if (!IsOneOf(part, END_TURN_PART, LABELS_PART)) {
            list.Choose(current, 0);
        }
        ++part;
    }
    return current;
}

}  // namespace varnholt
