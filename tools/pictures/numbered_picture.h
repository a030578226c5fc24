#pragma once

#include <QImage>
#include <vector>

namespace varnholt {

// What one of a picture's notes speaks of, in the picture's pixels.
struct Callout {
    QRectF Area;
    bool Round = false;
};

// Frames each area and numbers them from 1. The rest is dimmed a little, so that the frames stand out.
QImage Numbered(const QImage& picture, const std::vector<Callout>& callouts);

}  // namespace varnholt
