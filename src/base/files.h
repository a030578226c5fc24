#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

constexpr std::size_t MAX_FILE_BYTES = std::size_t{32} << 20U;

// Nothing when the file is missing, unreadable, no regular file or longer than the limit. Never waits on a pipe, and
// never reads more than the limit, even from a file that grows meanwhile.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes = MAX_FILE_BYTES);

// Writes a temporary file, syncs it and renames it, so that after a failure or a power cut the old file is still whole.
// Creates the folder if need be. Also removes the temporary files that saves cut short by a kill have left there.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace varnholt
