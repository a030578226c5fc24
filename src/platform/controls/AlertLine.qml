import QtQuick
import Varnholt.Platform

// A notice that stays a second and a half and fades over another. It takes no presses.
Rectangle {
    id: line

    property alias text: label.text
    property real maximumWidth: parent.width - 2 * Theme.margin

    function post(message: string) {
        text = message
        fade.restart()
    }

    width: Math.min(Math.ceil(label.implicitWidth), maximumWidth)
    height: label.height
    z: 200
    opacity: 0
    visible: opacity > 0
    radius: Theme.radius
    color: Theme.glass
    border.color: Theme.accent
    border.width: Theme.hairline

    Label {
        id: label
        width: line.width
        padding: Theme.gap
        leftPadding: Theme.margin
        rightPadding: Theme.margin
        font: Theme.strongFont
        horizontalAlignment: Text.AlignHCenter
    }

    SequentialAnimation {
        id: fade
        PropertyAction { target: line; property: "opacity"; value: 1 }
        PauseAnimation { duration: 1500 }
        NumberAnimation { target: line; property: "opacity"; to: 0; duration: 1000 }
    }
}
