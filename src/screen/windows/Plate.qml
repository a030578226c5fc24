import QtQuick
import Varnholt.Platform
import Varnholt.Screen

// A framed picture of a machine in its element, with its nation's flag in the corner.
Item {
    id: plate

    required property illustration picture
    property string flag

    objectName: "plate"

    Picture {
        anchors.fill: parent
        source: plate.picture.scenery
        crop: true
    }
    Picture {
        anchors.fill: parent
        anchors.margins: Math.round(0.06 * Math.min(plate.width, plate.height))
        source: plate.picture.subject
    }
    Picture {
        x: plate.width - width - y
        y: Math.round(height / 3)
        width: Math.round(Math.min(Theme.px(66), 0.2 * plate.width))
        height: Math.round(width / 1.5)
        source: plate.flag
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.edge
        border.width: Theme.hairline
    }
}
