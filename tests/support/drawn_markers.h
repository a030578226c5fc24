#pragma once

#include <QLineF>
#include <QRectF>
#include <string>
#include <vector>

#include "platform/scene/scene.h"

// What the map's markers show on the screen, read from their nodes as the scene paints them: each name's ink from its
// lettering as it is painted, each row of counters from its pictures and size marks, and each icon's rim. Nothing here
// comes from the layout's own reckoning, so that a wrong guess of a text's size cannot blind the guard.
namespace varnholt {

// In the view's pixels.
struct DrawnMarker {
    std::string Name;
    QPointF Centre;
    double Radius = 0;  // of the largest picture centred on the place
    QRectF NameInk;     // null when no name is drawn
    QRectF Counters;    // null when none are drawn
    QRectF Pictures;    // the counters' pictures alone, without the size marks that may reach beyond them
    // Of a row of counters that is not drawn, as it would be painted at its full size; 0 where there is none.
    double UnshownWidth = 0;
    // Of a name that is not drawn, as it would be painted at the size at which it was last tried; empty where it is.
    QSizeF UnshownName;
    QLineF NameLeader;  // null when the name shows none
    QLineF CountersLeader;
};

// Whether anything of the place is painted. From far off a place that shows nothing else may draw no icon; where none
// is painted, the eye takes no name or counters for that place's, and nothing stands in its way.
inline bool IsSeen(const DrawnMarker& place) {
    return place.Radius > 0 || !place.NameInk.isNull() || !place.Counters.isNull();
}

// One entry per marker, in the order of the scene, which is that of the locations.
std::vector<DrawnMarker> DrawnMarkers(Scene& scene);

// How wide an army counter is painted at its full size, painted alone at the markers' scale; 0 on a map without
// markers.
double DrawnCounterWidth(Scene& scene);

// The badges of each range ring, as painted.
std::vector<QRectF> DrawnBadges(Scene& scene);

// The gap between a box and a place's rim; 0 where it touches or covers the icon.
double RimGap(const QRectF& box, const DrawnMarker& place);

}  // namespace varnholt
