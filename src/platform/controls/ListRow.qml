import QtQuick
import Varnholt.Platform

// The backing of a list's row, which tells a tap from a long press. A drag is neither.
Rectangle {
    id: row

    property bool selected

    signal clicked
    signal held

    implicitHeight: Theme.touch
    radius: Theme.radius
    color: area.pressed ? Theme.olive : selected ? Qt.tint(Theme.raised, Theme.accentWash) : Theme.raised
    border.color: selected ? Theme.accent : area.containsMouse ? Theme.edge : Theme.line
    border.width: Theme.hairline

    MouseArea {
        id: area

        property point start
        property bool dragged

        anchors.fill: parent
        hoverEnabled: true
        pressAndHoldInterval: Theme.longPress
        onPressed: mouse => {
            start = Qt.point(mouse.x, mouse.y)
            dragged = false
        }
        // A list too short to scroll never takes the drag away from its row.
        onPositionChanged: mouse => {
            if (pressed && Math.hypot(mouse.x - start.x, mouse.y - start.y) > Theme.gap)
                dragged = true
        }
        onClicked: if (!dragged) row.clicked()
        onPressAndHold: if (!dragged) row.held()
    }
}
