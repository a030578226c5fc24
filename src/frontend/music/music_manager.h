#pragma once

#include <QStringList>

#include "platform/audio/music.h"
#include "platform/services.h"
#include "world/world.h"

namespace varnholt {

// The Soviet tracks are for an Allied player who has the Soviet Union on the map.
bool EnableSovietMusic(const World& world, Side firstPlayer);
QStringList GameTracks(bool withSovietMusic);

// The music of the game and the editor: tracks in random order, never the same one twice running. It plays until its
// owner is destroyed. The music option is read once, since only the menu can change it.
class MusicManager : public QObject {
    Q_OBJECT

public:
    MusicManager(QObject* owner, Services& services, const QStringList& tracks);

    const QStringList& Playlist() const { return playlist_; }
    const QString& Track() const { return player_.Track(); }
    void SkipTrack() { NextTrack(); }

private:
    void NextTrack();
    int DrawTrack();
    int DrawOtherTrack();
    void Play(int index);

    Music player_;
    // A copy of the game's, so that the moment at which a track ends cannot change the course of a war.
    Random dice_;
    QStringList playlist_;
    int playIndex_ = 0;
};

}  // namespace varnholt
