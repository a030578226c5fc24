import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// What can be done with the ticked units, or the order that waits for a base.
Panel {
    id: tray

    required property MissionEditor editor
    readonly property bool aiming: editor.orderText !== ""

    component OrderButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch
    }

    visible: aiming || editor.unitsTicked
    implicitHeight: Theme.touch + 2 * Theme.gap
    color: Theme.glass
    border.color: aiming ? Theme.accent : Theme.edge

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        visible: !tray.aiming
        spacing: Theme.gapSmall

        OrderButton {
            text: "Move"
            iconName: "target"
            onClicked: tray.editor.addOrder(MissionEditor.MISSIONEDITOR_MOVE)
        }

        OrderButton {
            text: "Duplicate"
            iconName: "copy"
            onClicked: tray.editor.addOrder(MissionEditor.MISSIONEDITOR_DUPLICATE)
        }

        OrderButton {
            text: "Delete"
            iconName: "trash"
            tone: Theme.danger
            onClicked: tray.editor.addOrder(MissionEditor.MISSIONEDITOR_DELETE)
        }
    }

    AimingNote {
        anchors.fill: parent
        anchors.margins: Theme.gap
        visible: tray.aiming
        order: tray.editor.orderText
        hint: "Choose the place on the map"
        onCancelled: tray.editor.cancelOrder()
    }
}
