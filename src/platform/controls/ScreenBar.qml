import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// The strip along the head of a screen: the way back to the menu, then the buttons that concern the whole screen.
Rectangle {
    id: bar

    default property alias buttons: row.data

    signal exitRequested

    implicitHeight: Theme.touch + 2 * Theme.gapSmall
    color: Theme.table

    PointerShield {}

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.scrollGutter
        anchors.rightMargin: Theme.scrollGutter
        spacing: Theme.gapSmall

        IconButton {
            objectName: "exitToMenu"
            iconName: "exit"
            tone: Theme.raised
            Accessible.name: "Exit to Menu"
            onClicked: bar.exitRequested()
        }
    }
}
