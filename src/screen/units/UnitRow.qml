import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// A division, squadron or task force in a list: its flag, what is known of it, and its order.
ListRow {
    id: row

    required property unitMenuItem unit
    required property bool ticked

    objectName: "unitRow"
    selected: ticked
    implicitHeight: Math.max(Theme.px(58), content.implicitHeight + 2 * Theme.gapSmall)

    Rectangle {
        width: Theme.px(4)
        height: parent.height
        radius: Theme.px(2)
        color: row.unit.side === 0 ? Theme.communist : Theme.allied
        visible: row.unit.hostile
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: Theme.px(12)
        anchors.rightMargin: Theme.px(12)
        spacing: Theme.px(12)

        TickBox {
            checked: row.ticked
            opacity: row.unit.tickable ? 1 : 0
        }

        Picture {
            Layout.preferredWidth: Theme.px(54)
            Layout.preferredHeight: Theme.px(36)
            source: row.unit.flag
            tint: row.unit.ordered ? "gray" : "white"
        }

        ColumnLayout {
            Layout.fillHeight: false
            spacing: 0

            RowLayout {
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: row.unit.name
                    font: Theme.buttonFont
                    color: row.unit.ordered ? Theme.textMuted : Theme.text
                }

                Label {
                    text: row.unit.powerBar
                    font: Theme.smallFont
                    color: row.unit.ordered ? Theme.textFaint : Theme.accent
                }
            }

            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.unit.strength
                font: Theme.smallFont
                color: row.unit.ordered ? Theme.textMuted : Theme.text
            }

            RowLayout {
                visible: row.unit.orderLine !== ""
                spacing: Theme.gap

                Label {
                    Layout.fillWidth: true
                    text: row.unit.orderLine
                    font: Theme.smallFont
                    color: row.unit.ordered ? Theme.accentLight : Theme.textMuted
                }

                Label {
                    text: row.unit.friendlyAI ? "Commanded by the AI" : ""
                    font: Theme.smallFont
                    color: row.unit.side === 0 ? Theme.communist : Theme.allied
                }
            }
        }
    }
}
