#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/options.h"

namespace varnholt {

// One of the player's options as a list of entries, whose positions stand in the options file.
struct OptionList {
    const char* Title;
    std::vector<const char*> Entries;
    int (*Position)(const Options&);
    void (*Choose)(Options&, int position);
};

// In the order of the file.
std::span<const OptionList> OptionLists();

std::filesystem::path OptionsFile(const std::filesystem::path& dataFolder);

// "OPTIONS|0|0|0|1|0|0|0|".
std::string OptionsText(const Options& options);
// Reads any text: a part that is no number counts as 0, and a number is limited to its list. Older files are shorter.
Options ParseOptions(std::string_view text, Options current);

}  // namespace varnholt
