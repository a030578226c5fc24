/*
 * Pauses, starts or resumes the one looping track according to the music option, so it has to be
 * called again after that option changes.
 */
#include "frontend/music/menu_music.h"

namespace varnholt {

void MenuMusic::FollowOption() {
    if (!options_.MusicEnabled()) {
        player_.Pause();
    } else if (player_.Track().isEmpty()) {
        // An empty track name means that nothing has been started yet; later calls resume instead,
        // which keeps the place in the track.
        player_.Play("audio/music/the_long_watch.ogg", /*loops=*/true);
    } else {
        player_.Resume();
    }
}

}  // namespace varnholt
