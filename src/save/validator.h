#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/theatre/theatre.h"
#include "save/save_file.h"

// The one gate through which saves, missions and downloads enter. What passes can be loaded and played without
// another check.
namespace varnholt {

struct CheckedSave {
    std::optional<SaveFile> Save;
    std::string Refusal;  // Why there is no record: one sentence for the player, which may quote the file.
};

CheckedSave ValidateSave(std::string_view text, const Theatre& theatre);
CheckedSave ValidateSaveFile(const std::filesystem::path& file, const Theatre& theatre);

}  // namespace varnholt
