#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "save/save_file.h"

namespace varnholt {

// `what()` is fit to show the player, as plain text.
struct BadFile : std::runtime_error {
    explicit BadFile(const std::string& reason) : std::runtime_error("Unable to load this file: " + reason + ".") {}
};

// A quantity that has outgrown the format's limits is written as the limit, and one that is no number as 0, so that
// the text can always be read again.
std::string ToJson(const SaveFile& save);

// Checks size, depth, types and each value's own range, and throws `BadFile`; a missing key keeps its default. Nothing
// may be built from the result until it has been through the validator, which calls this.
SaveFile FromJson(std::string_view text);

}  // namespace varnholt
