pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The ticked units summed up, over the orders that they can be given or the one that is being aimed.
Panel {
    id: tray

    required property OrderEntry orders
    required property ScreenState game
    readonly property bool aiming: game.mode === ScreenState.MODE_ORDER
    readonly property bool atSea: game.tab === ScreenState.TAB_SEA

    component TrayButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: Theme.touch
        font: Theme.typeface(16, Font.DemiBold, 0)
    }

    objectName: "orderTray"
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    color: Theme.glass
    border.color: aiming ? Theme.accent : Theme.edge

    ColumnLayout {
        id: column

        x: Theme.gap
        y: Theme.gap
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gapSmall

        ScrollText {
            objectName: "selectedUnits"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.px(2)
            Layout.maximumHeight: Theme.px(66)
            text: tray.orders.selectedUnitText
            font: Theme.smallFont
            color: Theme.accentLight
        }

        GridLayout {
            objectName: "orderButtons"
            visible: !tray.aiming
            columns: 4
            columnSpacing: Theme.gapSmall
            rowSpacing: Theme.gapSmall

            LayoutRepeater {
                model: tray.orders.buttons

                TrayButton {
                    required property orderButton modelData

                    objectName: "order" + modelData.code
                    text: modelData.text
                    iconName: modelData.icon
                    tone: modelData.nuclear ? Theme.danger : Theme.olive
                    onClicked: tray.orders.modeOrder(modelData.code)
                }
            }

            TrayButton {
                objectName: "split"
                visible: tray.atSea
                text: "Split"
                iconName: "order_split"
                onClicked: tray.orders.splitSelected()
            }

            TrayButton {
                objectName: "merge"
                visible: tray.atSea
                enabled: tray.orders.canMerge
                text: "Merge"
                iconName: "order_merge"
                onClicked: tray.orders.mergeSelected()
            }
        }

        AimingNote {
            visible: tray.aiming
            order: tray.orders.orderText
            hint: "Choose the target on the map"
            onCancelled: tray.orders.modeCancel()
        }
    }
}
