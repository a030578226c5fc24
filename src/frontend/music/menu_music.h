#pragma once

#include "platform/audio/music.h"
#include "platform/services.h"

namespace varnholt {

// The menu's one track, played over and over. Switched off and on again, it goes on from where it was.
class MenuMusic {
public:
    explicit MenuMusic(Services& services) : options_{services.Settings}, player_{services.Sound} {}

    void FollowOption();

private:
    const Options& options_;
    Music player_;
};

}  // namespace varnholt
