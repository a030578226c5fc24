#pragma once

#include <string>
#include <vector>

#include "game/game_logic.h"
#include "platform/scene/scene.h"
#include "support/drawn_markers.h"

// What is wrong with the map's markers as the scene paints them, whichever window shows them.
namespace varnholt {

class LocationMarker;

struct MarkerLook {
    // Seen as close as the opening view or closer, where every great city in sight and each of the first few places
    // that a side must take must be named, and every other objective wherever a spot beside its icon holds nothing
    // but lesser names; and every place that holds forces must show them unless it stood closer to a neighbour than a
    // counter is wide when the map was last laid out, as far as the view may have zoomed in since; or,
    // `CrowdOnScreen`, unless it stands so on the screen.
    bool Close = false;
    bool Labels = true;  // The player has not turned the names off.
    bool CrowdOnScreen = false;
    double Unit = 1;  // The interface's pixels to a unit, by which the room between parts grows with the letters.
};

// The name that the marker writes, whether drawn or not.
std::string NameOf(const LocationMarker& marker);

// The markers, in the order of the scene, which is that of the locations.
std::vector<const LocationMarker*> Markers(Scene& scene);

// The markers as they stood where the map was last laid out, as painted there: since then the view may have zoomed in
// by up to a step of the zoom, and the places and their parts drawn apart with it, which this undoes. A layout holds
// from there on, and there the places stand closest: the guards of its room judge it so.
std::vector<DrawnMarker> DrawnAsLaidOut(Scene& scene);

// Every fault of what is drawn now, one line each, measured on the painted names and counters.
std::vector<std::string> MarkerFaults(Scene& scene, const GameLogic& game, const MarkerLook& look);

// Every fault of what is drawn now against the order in which the map gives out its room, at any zoom, one line each:
// every mandatory objective in sight is named, beside its icon or set off where its leader passes no other icon and
// the name stands nearer its own icon than any other, or farther than a counter's width from every other; and a row
// set off from its place reads as its own however close its neighbours stand, or stands so far off. `labels`: the
// player has not turned the names off.
std::vector<std::string> PriorityFaults(Scene& scene, const GameLogic& game, bool labels);

// Every fault of the room given out, judged as the places stand where the markers were laid out: a layout holds
// from there until the next, as the places draw apart, and what stands in a spot is asked where they stand closest;
// whether a part would read as its own there, both there and where they stand farthest apart.
// No place is named where the name of a greater one, unnamed, would stand in a spot beside its icon clear of every
// other part but lesser names, reading as its own; and an objective is named wherever such a spot is free. A row at
// the front comes before one behind it, by the same measure of its room. A row is painted at its full size wherever
// a spot beside or on its icon would hold it so, clear of every other part.
// `unit`: the interface's pixels to a unit, by which the room between parts grows with the letters.
std::vector<std::string> RoomFaults(Scene& scene, const GameLogic& game, bool labels, double unit);

// Every name or row of a place in sight, drawn both before and after a step of the zoom, that has moved to another
// side of its icon, though its old spot, carried along with the icon, still stands clear and reads as its own.
// `before`, and the scene now: each as it stood where the markers were laid out (see `DrawnAsLaidOut`), as a spot taken
// there is taken while the layout holds. `unit`: the interface's pixels to a unit, by which the markers are drawn.
std::vector<std::string> SideFaults(const std::vector<DrawnMarker>& before, Scene& scene, double unit);

// Whether a part in `box` would read as the place `own`'s plainly, not just by a hair, by the rule that the room guards
// judge with: the layout reckons the boxes of letters and pictures, which the painted ink fills to within a pixel or
// two. `unit`: the interface's pixels to a unit.
bool ReadsPlainlyAsOwn(const std::vector<DrawnMarker>& drawn, size_t own, const QRectF& box, bool name, double unit);

// The first few, so that a failure stays readable.
std::string Listed(const std::vector<std::string>& faults);

}  // namespace varnholt
