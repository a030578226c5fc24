import QtQuick
import Varnholt.Platform

// The raised face of something to press.
Rectangle {
    id: cap

    property color tone: Theme.olive
    property color rim: Qt.lighter(tone, 1.35)
    property bool down
    property bool hovered
    readonly property color shown: down ? Qt.darker(tone, 1.25) : hovered ? Qt.lighter(tone, 1.14) : tone

    radius: Theme.radius
    border.color: rim
    border.width: Theme.hairline
    gradient: Gradient {
        GradientStop { position: 0; color: cap.down ? Qt.darker(cap.shown, 1.15) : Qt.lighter(cap.shown, 1.08) }
        GradientStop { position: 1; color: cap.down ? cap.shown : Qt.darker(cap.shown, 1.16) }
    }

    Rectangle {
        z: -1
        y: Theme.px(2)
        width: cap.width
        height: cap.height
        radius: cap.radius
        color: Theme.shadow
        visible: !cap.down
    }
}
