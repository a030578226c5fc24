pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

MenuPage {
    id: page

    title: menu.continuing ? "Load Game" : "Select Save Slot"
    preferredWidth: Theme.px(1100)

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight + Theme.px(2)
        spacing: Theme.margin

        RowLayout {
            objectName: "overwriteWarning"
            visible: page.menu.overwriteWarning
            spacing: Theme.gap

            Icon {
                name: "warning"
                tint: Theme.dangerText
            }
            Label {
                Layout.fillWidth: true
                text: "The game is saved after every turn, overwriting whatever the slot holds."
                color: Theme.dangerText
            }
        }
        GridLayout {
            columns: page.upright ? 1 : 2
            columnSpacing: Theme.px(12)
            rowSpacing: Theme.px(12)

            Repeater {
                model: page.menu.slotCount

                SlotButton {
                    required property int index

                    objectName: `slot${index}`
                    number: index + 1
                    summary: page.menu.Slot(index)
                    choosable: summary.valid || !page.menu.continuing
                    onClicked: page.menu.StartGame(index)
                }
            }
        }
    }
}
