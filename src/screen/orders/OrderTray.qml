pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The ticked units summed up, over the orders that they can be given or the one that is being aimed. It keeps room for
// every button that any ticks in the open list can bring up, so that a tick never moves what lies above it, and a
// list whose units take few orders keeps more of its rows in sight.
Panel {
    id: tray

    required property OrderEntry orders
    required property ScreenState game
    readonly property bool aiming: game.mode === ScreenState.MODE_ORDER
    readonly property bool ticked: game.mode === ScreenState.MODE_SELECT || aiming
    readonly property bool atSea: game.tab === ScreenState.TAB_SEA
    // Upright, the list above needs the room more: the summary scrolls after two lines. It keeps its room whatever it
    // holds, so that a tick whose sum wraps moves no button.
    readonly property int summaryHeight: Theme.px(ScreenLayout.portrait ? 44 : 66)
    readonly property int buttonColumns: 4
    readonly property int buttonRows: Math.ceil(orders.mostButtons / buttonColumns)

    // Each button keeps its place while the list is open, whatever is ticked: a place is never filled by the next one.
    component TrayButton: Button {
        required property int place

        x: place % tray.buttonColumns * (width + Theme.gapSmall)
        y: Math.floor(place / tray.buttonColumns) * (height + Theme.gapSmall)
        width: (parent.width - (tray.buttonColumns - 1) * Theme.gapSmall) / tray.buttonColumns
        height: Theme.touch
        font: Theme.typeface(16, Font.DemiBold, 0)
    }

    objectName: "orderTray"
    implicitHeight: 2 * Theme.gap + summaryHeight + buttonRows * (Theme.gapSmall + Theme.touch)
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
            Layout.preferredHeight: tray.summaryHeight
            readonly property bool summed: tray.orders.selectedUnitText !== ""

            // A list of allies or enemies alone has nothing to tick for.
            text: summed ? tray.orders.selectedUnitText
                         : tray.orders.mostButtons > 0 ? "Tick a unit to give orders" : "No orders can be given here"
            font: Theme.smallFont
            color: summed ? Theme.accentLight : Theme.textMuted
        }

        // An order that the ticked units cannot take leaves its place empty, so that a tick slides no other order under
        // the pointer.
        Item {
            objectName: "orderButtons"
            visible: tray.ticked && !tray.aiming
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(0, tray.buttonRows * (Theme.touch + Theme.gapSmall) - Theme.gapSmall)

            Repeater {
                model: tray.orders.buttons

                TrayButton {
                    required property orderButton modelData
                    required property int index

                    place: index
                    visible: tray.orders.offered[modelData.code] === true
                    objectName: "order" + modelData.code
                    text: modelData.text
                    iconName: modelData.icon
                    tone: modelData.nuclear ? Theme.danger : Theme.olive
                    onClicked: tray.orders.modeOrder(modelData.code)
                }
            }

            TrayButton {
                place: tray.orders.buttons.length
                objectName: "split"
                visible: tray.atSea
                text: "Split"
                iconName: "order_split"
                onClicked: tray.orders.splitSelected()
            }

            TrayButton {
                place: tray.orders.buttons.length + 1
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
