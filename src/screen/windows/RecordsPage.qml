pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The units that hold the game's records, each with its picture.
ScrollColumn {
    id: page

    required property var records

    onVisibleChanged: contentY = 0

    GridLayout {
        columns: ScreenLayout.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        LayoutRepeater {
            model: page.records

            Well {
                id: record

                required property factCard modelData

                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: content.implicitHeight + 2 * Theme.gap

                RowLayout {
                    id: content

                    x: Theme.gap
                    y: Theme.gap
                    width: record.width - 2 * Theme.gap
                    spacing: Theme.margin

                    Plate {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: Theme.px(210)
                        Layout.preferredHeight: Theme.px(140)
                        picture: record.modelData.picture
                        flag: record.modelData.flag
                    }
                    FactSheet {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillHeight: false
                        card: record.modelData
                        titleFont: Theme.strongFont
                        titleColour: Theme.accent
                        font: Theme.smallFont
                        labelWidth: 0
                    }
                }
            }
        }
    }
}
