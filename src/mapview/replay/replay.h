#pragma once

namespace varnholt {

class Replay {
public:
    float Timer = 3;
};

}  // namespace varnholt
