import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// A panel with a situation map beside its form, or above it when upright.
MenuPage {
    id: page

    default property alias form: form.content
    property alias situation: map.situation
    property alias caption: caption.text
    // Said in the map's place when there is nothing to show.
    property alias placeholder: placeholder.text
    property real mapWidth: Theme.px(450)

    preferredHeight: Theme.px(upright ? 1200 : 680)

    content: GridLayout {
        columns: page.upright ? 1 : 2
        columnSpacing: Theme.px(20)
        rowSpacing: Theme.margin

        Well {
            Layout.fillWidth: page.upright
            Layout.fillHeight: true
            Layout.preferredWidth: page.mapWidth
            Layout.minimumHeight: Math.min(Theme.px(200), page.height / 5)
            Layout.rightMargin: page.upright ? Theme.scrollGutter : 0
            border.color: Theme.edge

            SituationMap {
                id: map
                anchors.fill: parent
                anchors.margins: Theme.hairline
                axisColour: Theme.communist
                alliedColour: Theme.allied
                neutralColour: Theme.textMuted
                inkColour: Theme.glass
                textColour: Theme.text
                font: Theme.smallFont
            }
            Column {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                spacing: Theme.margin
                visible: placeholder.text !== ""

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Theme.px(56)
                    height: width
                    name: "target"
                    tint: Theme.edge
                }
                Label {
                    id: placeholder
                    width: parent.width
                    color: Theme.textMuted
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Rectangle {
                x: Theme.gap
                y: Theme.gap
                width: caption.width
                height: caption.height
                visible: caption.text !== ""
                color: Theme.glass
                radius: Theme.radius

                Label {
                    id: caption
                    padding: Theme.gapSmall
                    leftPadding: Theme.gap
                    rightPadding: Theme.gap
                    font: Theme.strongFont
                    color: Theme.accentLight
                }
            }
        }

        ScrollColumn {
            id: form
            objectName: "form"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: page.upright ? implicitHeight : page.height
            implicitHeight: contentHeight + Theme.px(2)
        }
    }
}
