#pragma once

#include <QLineF>
#include <QRectF>
#include <cmath>

#include "mapview/layout_room.h"

// Whose place the eye takes a name or a row of counters for: the one rule that every spot must pass.
namespace varnholt {

// How far a leader keeps from every other icon's rim at either end of the step, on a screen of so many pixels to the
// unit: the middle of its line, a pixel and a half wide, passes two pixels from the rim, which the layout reckons as
// painted (see `IconShape`), and the eye sees it pass the icon by. Nearer than `LEADER_CLEARANCE` it may still seem to
// come from that icon: it may be taken, but costs more (see the planner's footings).
inline double LeaderFloorAt(double pixelsPerUnit) {
    constexpr double FLOOR_PIXELS = 2;
    return FLOOR_PIXELS / pixelsPerUnit;
}
constexpr double LEADER_CLEARANCE = 4;

struct Reading {
    // Until the next layout the parts move apart with the places, by up to this share of their distance from their
    // icon.
    double StretchShare = 0;
    // Where a neighbour's rim stands closer than a counter is wide, a part set off with a leader may find no spot
    // that reads as its own by the share of rim gaps.
    bool Crowded = false;
    // The share of rim gaps is judged as the places stand at this layout's zoom, not as they draw apart.
    bool AtThisZoom = false;
    // A name's descenders reach this far below its letters, toward an icon below it.
    double Descent = 0;
    // A part set off farther than this from every other icon's rim, about a counter's width, stands by no place: out
    // on open ground or at sea its leader alone shows whose it is.
    double StandOff = INFINITY;
    // How far its leader keeps from every other icon's rim (see `LeaderFloorAt`).
    double LeaderFloor = LeaderFloorAt(1);
    // What the part remembers of its searches of the icons, or null.
    SearchMemory* Memory = nullptr;
};

// A part beside its icon, or on it, reads as its place's when its gap to its own icon's rim is at most two thirds of
// its gap to any other icon's rim. A name, which the eye takes in whole, also has its middle nearer its own rim: where
// it stands so, beside its own icon, its far end may come as near a neighbour as that share allows, as the eye reads a
// name from the icon that it starts at; a row of counters is followed from the icon that it stands against. `ink` is
// what of the part is painted; `name`, whether it is a name.
bool ReadsAsOwn(const TakenRoom& room, const Icon& own, const QRectF& ink, bool name, const Reading& reading);

// Whether the leader of a part set off from `own`, whose box is `box`, passes within `gap` of another icon's rim at
// either end of the step, as `reading` tells the step.
bool LeaderPassesWithin(const TakenRoom& room, const Icon& own, const QRectF& box, const QLineF& leader,
                        const Reading& reading, double gap);

// A part set off from its place stands clear of every other icon, and its leader passes none; and either it stands
// nearer its own icon than any other and, unless its place crowds, reads as its own by the same share of rim gaps, or
// it stands off from every other icon by the reading's `StandOff`. `box` is the part's whole box, `ink` what of it is
// painted.
bool ReadsAsOwnLed(const TakenRoom& room, const Icon& own, const QRectF& box, const QRectF& ink, const QLineF& leader,
                   bool name, const Reading& reading);

// The gap between a box and an icon's rim; 0 where it touches or covers the icon.
double RimGap(const QRectF& box, const Icon& icon);
// The same, or `within` where it is no narrower: told without a square root for most icons about a part, which stand
// farther off along one axis alone.
double RimGapWithin(const QRectF& box, const Icon& icon, double within);

}  // namespace varnholt
