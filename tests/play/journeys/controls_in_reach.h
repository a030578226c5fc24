#pragma once

#include <QQuickWindow>
#include <vector>

namespace varnholt {

enum class ControlKind { Button, Row, Field, Slider, Map };

struct Control {
    ControlKind Kind;
    QString Name;  // Its objectName, or else its text.
    QRectF Box;    // The part that is in sight, in the window's pixels.
};

// What a finger could press at this moment: enabled, not scrolled away, and under no dialog or open list.
std::vector<Control> ControlsInReach(QQuickWindow& window);

}  // namespace varnholt
