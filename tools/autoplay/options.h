#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace varnholt {

constexpr const char* AUTOPLAY_USAGE =
    "Usage: varnholt-autoplay (--campaign KEY | --load FILE) --turns N --seed S --dir DIR";

struct AutoplayOptions {
    std::string Campaign;  // Empty when a file is to be loaded.
    std::filesystem::path LoadFile;
    int Turns = 0;
    std::uint64_t Seed = 0;
    std::filesystem::path Folder;
};

// Nothing unless the arguments, which exclude the program's name, follow the usage.
std::optional<AutoplayOptions> ParseOptions(std::span<char* const> arguments);

}  // namespace varnholt
