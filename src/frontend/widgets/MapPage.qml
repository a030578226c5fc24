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
    // Written over the dimmed map when there is no situation to show.
    property alias placeholder: placeholder.text

    preferredHeight: Theme.px(upright ? 1240 : 680)

    // Not a GridLayout, which misses a change of its columns that comes while the window turns.
    content: Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Well {
            id: well
            width: page.upright ? parent.width - Theme.scrollGutter : Theme.px(450)
            height: page.upright ? Math.min(Theme.px(540), Math.round(page.height * 0.42)) : parent.height
            border.color: Theme.edge

            SituationMap {
                id: map
                objectName: "situationMap"
                anchors.fill: parent
                anchors.margins: Theme.hairline
                opacity: placeholder.text === "" ? 1 : 0.22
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
                    tint: Theme.accent
                }
                Label {
                    id: placeholder
                    width: parent.width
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
            anchors.fill: parent
            anchors.leftMargin: page.upright ? 0 : well.width + Theme.px(20)
            anchors.topMargin: page.upright ? well.height + Theme.margin : 0
            spacing: Theme.px(12)
        }
    }
}
