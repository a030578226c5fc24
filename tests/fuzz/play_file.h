#pragma once

#include <string>
#include <string_view>

namespace varnholt {

// Takes a stranger's file as far as the game would: through the validator, loading and one turn. Returns what is wrong
// with the save that this turn would write, which must be nothing: it must pass, and load as the game that was saved.
std::string PlayFile(std::string_view text);

}  // namespace varnholt
