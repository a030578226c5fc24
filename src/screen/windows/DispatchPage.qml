import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// A message from the staff, as a sheet of readable width.
Item {
    id: page

    required property StatisticsWindowManager controller

    onVisibleChanged: sheet.contentY = 0

    Well {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(page.width, Theme.px(860))
        height: page.height

        ScrollColumn {
            id: sheet

            anchors.fill: parent
            anchors.margins: Theme.px(24)
            anchors.rightMargin: Theme.gap
            spacing: Theme.margin

            Label {
                Layout.fillWidth: true
                text: page.controller.address
                color: Theme.textMuted
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.fillWidth: false
                visible: page.controller.subject !== ""
                spacing: Theme.px(2)

                Label {
                    text: page.controller.subject
                    font: Theme.headingFont
                    color: Theme.accent
                }
                Divider {
                    Layout.fillWidth: true
                    color: Theme.accent
                }
            }
            Label {
                Layout.fillWidth: true
                text: page.controller.message
                lineHeight: 1.1
            }
        }
    }
}
