import QtQuick
import QtQuick.Window

// Why the game cannot start, for a player who started it from a desktop and sees no terminal. It needs nothing from
// the assets folder, since that may be what is missing, and so draws with plain items in the game's colours.
Window {
    id: window

    required property string heading
    required property string detail
    readonly property int margin: 24

    title: "Varnholt"
    color: "#23271e"
    flags: Qt.Dialog
    width: Math.min(560, Screen.width - 2 * margin)
    height: Math.min(column.implicitHeight + 2 * margin, Screen.height - 2 * margin)
    x: Math.round((Screen.width - width) / 2)
    y: Math.round((Screen.height - height) / 2)
    visible: true
    Component.onCompleted: window.requestActivate()

    Shortcut {
        sequences: ["Escape", "Return", "Enter"]
        onActivated: window.close()
    }

    Column {
        id: column
        x: window.margin
        y: window.margin
        width: window.width - 2 * window.margin
        spacing: 16

        Text {
            width: parent.width
            text: window.heading
            color: "#ece7d5"
            font.pixelSize: 20
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: window.detail
            color: "#aeb096"
            font.pixelSize: 15
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }
        Rectangle {
            objectName: "quit"
            anchors.right: parent.right
            width: 120
            height: 44
            radius: 4
            color: quitArea.pressed ? "#f7c765" : "#e6a935"

            Text {
                anchors.centerIn: parent
                text: "Quit"
                color: "#1f1705"
                font.pixelSize: 16
                font.bold: true
            }
            MouseArea {
                id: quitArea
                anchors.fill: parent
                onClicked: window.close()
            }
        }
    }
}
