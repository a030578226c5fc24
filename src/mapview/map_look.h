#pragma once

#include <QColor>
#include <QPolygonF>

#include "world/map/location.h"

// What all parts of the map agree on: colours, layers and coordinates.
namespace varnholt {

// From the bottom up.
enum MapLayer {
    LAYER_GROUND,
    LAYER_SHADING,
    LAYER_ROADS,
    LAYER_FRONT,
    LAYER_RANGES,
    LAYER_ARROWS,
    LAYER_PLACES,
    LAYER_HIGHLIGHT,
    LAYER_FORCES,
    LAYER_NAMES,
    LAYER_BADGES
};

constexpr QColor MAP_INK{20, 23, 26};
constexpr QColor MAP_ACCENT{255, 205, 92};

// The player's computer-controlled allies are a paler shade of their side.
constexpr QColor TeamColour(Side side, bool friendlyAI = false) {
    if (side == AXIS) return friendlyAI ? QColor{250, 188, 168} : QColor{244, 84, 70};
    return friendlyAI ? QColor{188, 226, 240} : QColor{84, 160, 250};
}

inline QPointF PositionOf(const Location& location) {
    return {location.Position.x, location.Position.y};
}

inline QRectF Padded(const QRectF& box, double margin) {
    return box.adjusted(-margin, -margin, margin, margin);
}

}  // namespace varnholt
