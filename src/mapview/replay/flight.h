#pragma once

#include "mapview/replay/actors/aircraft.h"

// How the replay flies its aircraft: where they come in, and what each does as it crosses the picture.
namespace varnholt {

// Axis aircraft enter from the upper left and Allied ones from the lower right.
ActionDisplayAircraft& LaunchAircraft(Battlefield& field, const ActionDisplaySquadron& record, QPointF camera);

struct FlightFrame {
    float Seconds;
    QPointF Camera;
    QRectF View;  // What the camera shows.
    ReplayScene Scene;
    PerSide<bool> Engaged;  // The side has aircraft in this scene.
};

// The aircraft may be gone afterwards.
void Fly(Battlefield& field, ActionDisplayAircraft& aircraft, const FlightFrame& frame);

}  // namespace varnholt
