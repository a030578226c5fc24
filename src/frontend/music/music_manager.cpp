/*
 * Picks the tracks for a game and keeps them playing one after another. The constructor fills the
 * playlist and starts a random track; after that each Finished signal, or a skip, leads through
 * NextTrack to a fresh draw and to Play. Play drops tracks that will not start, so the playlist
 * can shrink while the game runs, and playIndex_ is a position in the list as it stands now.
 */
#include "frontend/music/music_manager.h"

#include <algorithm>

#include "base/log.h"

namespace varnholt {
namespace {

constexpr std::array GAME_MUSIC{"river_mist", "monsoon", "night_orders", "the_straits", "yellow_earth"};
constexpr std::array SOVIET_MUSIC{"winter_garrison", "steel_and_snow"};
constexpr int MAX_REDRAWS = 100;

QString TrackFile(const char* name) {
    return QString{"audio/music/%1.ogg"}.arg(name);
}

}  // namespace

// Both conditions must hold: an Axis first player gets no Soviet tracks even with Soviet locations
// on the map.
bool EnableSovietMusic(const World& world, Side firstPlayer) {
    const auto isSoviet = [](const Location& location) { return location.Nationality == USSR; };
    return firstPlayer == ALLIED && std::ranges::any_of(world.lman, isSoviet);
}

QStringList GameTracks(bool withSovietMusic) {
    QStringList tracks;
    std::ranges::transform(GAME_MUSIC, std::back_inserter(tracks), TrackFile);
    if (withSovietMusic) {
        LOG_INFO("Music: Soviet music is enabled");
        std::ranges::transform(SOVIET_MUSIC, std::back_inserter(tracks), TrackFile);
    }
    return tracks;
}

MusicManager::MusicManager(QObject* owner, Services& services, const QStringList& tracks)
    : QObject{owner}, player_{services.Sound}, dice_{services.Dice} {
    // With music off or no tracks the playlist stays empty and the signal unconnected, so this
    // object stays silent for its whole life.
    if (!services.Settings.MusicEnabled() || tracks.isEmpty()) return;
    LOG_INFO("Music: Setting up playlist");
    for (const QString& track : tracks) {
        LOG_INFO("Music: Adding {} to playlist", track.toStdString());
        playlist_ << track;
    }
    connect(&player_, &Music::Finished, this, &MusicManager::NextTrack);
    // DrawOtherTrack would not do here: playIndex_ is still 0, so track 0 would be avoided as if
    // it had just been played.
    const int first = DrawTrack();
    LOG_INFO("Music: First track is {}", playlist_[first].toStdString());
    Play(first);
}

void MusicManager::NextTrack() {
    // A skip can arrive when music is off or after Play has dropped the last track; drawing from
    // an empty list would give no valid index.
    if (playlist_.isEmpty()) return;
    LOG_INFO("Music: Finding next track (old one is track {})", playIndex_);
    const int next = DrawOtherTrack();
    LOG_INFO("Music: Next track is {}", playlist_[next].toStdString());
    Play(next);
}

int MusicManager::DrawTrack() {
    return dice_.Int(0, static_cast<int>(playlist_.size()));
}

int MusicManager::DrawOtherTrack() {
    int index = DrawTrack();
    // The limit ends the search when the playlist has one track, since every draw then gives
    // playIndex_ again.
    for (int redraws = 0; index == playIndex_ && redraws < MAX_REDRAWS; ++redraws) {
        index = DrawTrack();
        LOG_INFO("Music: Checking track {}", index);
    }
    if (index != playIndex_) return index;
    LOG_ERROR("Failed to find next track!");
    // With a single track, index 0 is that same track, which is simply played again.
    return 0;
}

// Calls itself with a new draw until a track starts or the list is empty. Each round removes one
// entry, so it ends. The index must be valid on entry.
void MusicManager::Play(int index) {
    playIndex_ = index;
    player_.Play(playlist_[index]);
    if (player_.IsPlaying()) return;
    // A track that cannot be read would never end, and so would silence the others.
    playlist_.removeAt(index);
    // Removal shifts the later tracks down by one, so a new index is drawn from the shortened
    // list, and the nested call stores it in playIndex_.
    if (!playlist_.isEmpty()) Play(DrawTrack());
}

}  // namespace varnholt
