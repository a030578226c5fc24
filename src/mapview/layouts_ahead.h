#pragma once

#include <QThreadPool>
#include <memory>
#include <optional>
#include <vector>

#include "mapview/layout_plan.h"

namespace varnholt {

// Lays the map out ahead, beside the window's thread, for the zooms that the player is likely to reach next: a layout
// takes as long as several frames of the zoom take to draw, and a frame that waits for one shows the zoom stutter.
// A layout depends on nothing but its request, so the one made ahead for the very request that the map then asks for
// is the layout that the map would have made itself; for any other request, the map lays out as before.
class LayoutsAhead {
public:
    LayoutsAhead();
    // Waits for the layout being made, which reads only its own request.
    ~LayoutsAhead();

    // Begins to lay out each request, in their order, and drops those not yet begun.
    void Begin(std::vector<LayoutRequest> requests);
    // The layout of the request where one was begun for it, waiting for it while it is still being made; and drops
    // all the others not yet begun.
    std::optional<LayoutResult> Take(const LayoutRequest& request);

private:
    struct Ahead;
    void DropWaiting();

    std::vector<std::shared_ptr<Ahead>> ahead_;
    QThreadPool pool_;
};

}  // namespace varnholt
