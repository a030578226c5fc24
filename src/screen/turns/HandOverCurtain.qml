import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// Hides the next player's forces until the last one has left the seat.
Rectangle {
    id: curtain

    required property TurnCycle turns
    required property ScreenState game

    objectName: "handOver"
    visible: turns.handOverText !== ""
    color: Theme.table

    Picture {
        anchors.fill: parent
        source: curtain.visible ? "art/menu/backdrop.jpg" : ""
        crop: true
        opacity: 0.35
    }

    // It takes the keys too, or the space bar would end the next player's turn unseen.
    PointerShield { onVisibleChanged: if (visible) forceActiveFocus() }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: Theme.margin

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.px(180)
            Layout.preferredHeight: Theme.px(120)
            source: curtain.turns.playerFlag
        }

        Label {
            Layout.fillWidth: true
            text: curtain.turns.handOverText
            font: Theme.titleFont
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: curtain.game.dateText
            color: Theme.textMuted
        }

        PrimaryButton {
            objectName: "takeOver"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.margin
            Layout.preferredWidth: Theme.px(240)
            text: "Take Command"
            onClicked: curtain.turns.hideHandOver()
        }
    }
}
