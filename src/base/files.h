#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

constexpr std::size_t MAX_FILE_BYTES = std::size_t{32} << 20U;

// Nothing when the file is missing, unreadable, no regular file or longer than the limit.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes = MAX_FILE_BYTES);

// Writes a temporary file, syncs it and renames it, so that after a failure or a power cut the old file is still whole.
// Creates the folder if need be.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace varnholt
