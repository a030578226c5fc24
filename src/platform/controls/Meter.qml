import QtQuick
import Varnholt.Platform

// A bar filled to a share between 0 and 1.
Well {
    id: meter

    property real value
    property color tone: Theme.accent

    implicitWidth: Theme.px(120)
    implicitHeight: Theme.px(10)

    Rectangle {
        width: Math.max(0, Math.min(1, meter.value)) * meter.width
        height: meter.height
        radius: meter.radius
        color: meter.tone
    }
}
