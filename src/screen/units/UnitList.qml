pragma ComponentBehavior: Bound

import QtQuick
import Varnholt.Platform
import Varnholt.Screen

// A tap ticks a row, a long press asks for its details, and a drag only scrolls.
ScrollList {
    id: list

    required property UnitListModel units
    property string emptyText

    objectName: "unitList"
    model: units

    delegate: UnitRow {
        required property int index

        width: list.rowWidth
        onClicked: list.units.toggle(index)
        onHeld: list.units.hold(index)
    }

    Connections {
        target: list.units

        function onModelReset() {
            list.positionViewAtBeginning()
        }
    }

    Label {
        anchors.centerIn: parent
        visible: list.count === 0
        text: list.emptyText
        color: Theme.textMuted
    }
}
