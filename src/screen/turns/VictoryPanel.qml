import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// It leaves the map and the lists in reach, for a look at how the war ended.
Panel {
    id: panel

    required property TurnCycle turns

    signal leaveRequested

    objectName: "victoryPanel"
    implicitWidth: Theme.px(500)
    implicitHeight: column.implicitHeight + 2 * Theme.margin
    color: Theme.glass
    border.color: Theme.accent
    border.width: Theme.px(2)

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.margin

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            spacing: Theme.margin

            Picture {
                Layout.preferredWidth: Theme.px(84)
                Layout.preferredHeight: Theme.px(56)
                source: panel.turns.victorFlag
            }

            Label {
                Layout.maximumWidth: panel.width - Theme.px(140)
                text: panel.turns.victoryText
                font: Theme.titleFont
                color: Theme.accentLight
            }
        }

        RowLayout {
            spacing: Theme.gap

            Button {
                Layout.fillWidth: true
                text: "Continue Playing"
                onClicked: panel.turns.continuePlayingAfterVictory()
            }

            PrimaryButton {
                Layout.fillWidth: true
                text: "Exit to Menu"
                onClicked: panel.leaveRequested()
            }
        }
    }
}
