pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// One unit in full, as a column of illustrated cards.
Dialog {
    id: window

    required property InfoWindowManager controller

    objectName: "unitDetails"
    title: controller.unitName
    preferredWidth: Theme.px(1140)

    Connections {
        target: window.controller
        function onChanged() { page.positionViewAtBeginning() }
    }

    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: window.controller.headline
        font: Theme.strongFont
    }

    // A list, so that a large fleet draws only the ships in sight.
    ScrollList {
        id: page

        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        spacing: Theme.px(24)
        model: window.controller.cards

        delegate: GridLayout {
            id: entry

            required property factCard modelData
            readonly property real plateWidth: ScreenLayout.portrait ? page.rowWidth : Math.round(0.41 * page.width)

            width: page.rowWidth
            columns: ScreenLayout.portrait ? 1 : 2
            columnSpacing: Theme.px(24)
            rowSpacing: Theme.gap

            Plate {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: entry.plateWidth
                Layout.preferredHeight: Math.round(entry.plateWidth / picture.aspect)
                picture: entry.modelData.picture
                flag: entry.modelData.flag
            }
            FactSheet {
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: false
                card: entry.modelData
            }
        }
    }
}
