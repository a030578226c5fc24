#pragma once

#include <QRectF>

#include "mapview/replay/script.h"

namespace varnholt {

// A place of the battle camera.
struct Station {
    // What a view of that shape shows from here.
    QRectF View(QSizeF pixels) const;

    QPointF Position;
    double Size = 1;  // Half the visible height.
};

// Where the camera stands for a scene while the screen is upright.
Station StationFor(ReplayScene scene, const ReplayScript& script);
// The battle's view is taller when the screen is sideways.
Station Sideways(const Station& upright);
// Starts and ends gently as the share goes from 0 to 1.
Station Between(const Station& from, const Station& to, double share);

}  // namespace varnholt
