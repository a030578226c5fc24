#include "mapview/map_view.h"

namespace varnholt {

MapView::MapView(Services&, World&) {}
MapView::~MapView() = default;
void MapView::Rebuild() {}
void MapView::UpdateMapStyle() {}
void MapView::UpdateUnitIcons(const GameLogic&, Side, int) {}
void MapView::ShowMarkers(const PerLocation<MarkerState>&) {}
void MapView::SetIconColour(const Location&, QColor) {}
void MapView::ResetIconColours() {}
void MapView::SetHighlight(const Location*) {}
void MapView::ShowRangeCircle(RangeKind, const Location&, float, const std::vector<RangeIcon>&) {}
void MapView::ResetRangeCircles() {}
void MapView::ShowOrdersOf(const GameLogic&, Side) {}
void MapView::ShowOrdersInto(const GameLogic&, const Location&) {}
void MapView::ClearArrows() {}
void MapView::MoveCameraSmooth(const Location&, double) {}
void MapView::MoveCameraToDefault() {}
void MapView::CentreOn(const Location&, double) {}
void MapView::BringIntoView(const Location&) {}
void MapView::Frame(const std::vector<const Location*>&) {}
void MapView::SetCameraEnabled(bool) {}
QPointF MapView::ScreenPosition(const Location& location) const {
    return scene_.ToPixel({location.Position.x, location.Position.y});
}

}  // namespace varnholt
