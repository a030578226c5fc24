#pragma once

namespace varnholt {

// Below this many degrees, snow lies on the ground.
constexpr float SNOW_TEMPERATURE = 0.5f;

}  // namespace varnholt
