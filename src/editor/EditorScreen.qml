import QtQuick
import Varnholt.Editor
import Varnholt.MapView
import Varnholt.Platform

// Laid out like the game screen: the map beside the panel, or above it when upright.
Item {
    id: screen

    required property MissionEditor controller
    readonly property rect mapRegion: ScreenLayout.onScreenRegion
    readonly property rect panelRegion: ScreenLayout.interfaceRegion

    Connections {
        target: Feedback

        function onButtonClicked(sound: string) {
            screen.controller.sounds.play(sound)
        }
    }

    Connections {
        target: screen.controller

        function onAlertPosted(message: string) {
            alert.post(message)
        }
    }

    Region {
        area: ScreenLayout.mapViewport

        MapArea {
            anchors.fill: parent
            map: screen.controller.map
        }
    }

    Region {
        area: ScreenLayout.imageRegion

        Panel {
            anchors.fill: parent
            radius: 0
            border.width: 0
        }
    }

    EditorPanel {
        x: screen.panelRegion.x + Theme.scrollGutter
        y: ScreenLayout.portrait ? screen.panelRegion.y : bar.y + bar.height
        width: screen.panelRegion.width - Theme.scrollGutter
        height: (tray.visible && !ScreenLayout.portrait ? tray.y : screen.panelRegion.bottom) - y - Theme.gap
        editor: screen.controller
    }

    EditorBar {
        id: bar

        x: ScreenLayout.swapObjectsRegion.x
        y: ScreenLayout.swapObjectsRegion.y
        width: ScreenLayout.swapObjectsRegion.width
        editor: screen.controller
    }

    Region {
        area: ScreenLayout.outlineRegion

        Rectangle {
            anchors.fill: parent
            color: Theme.edge
        }
    }

    EditorTray {
        id: tray

        x: screen.panelRegion.x + Theme.scrollGutter
        y: (ScreenLayout.portrait ? screen.panelRegion.y : screen.panelRegion.bottom) - height - Theme.gap
        width: screen.panelRegion.width - 2 * Theme.scrollGutter
        editor: screen.controller
    }

    UnitDetailsPanel { form: screen.controller.details }

    DiplomacyPopup { form: screen.controller.diplomacy }

    ConfirmBox {
        visible: screen.controller.fileToReplace !== ""
        title: "Replace mission?"
        text: `There is already a file named "${screen.controller.fileToReplace}". What it holds will be lost.`
        acceptText: "Replace"
        dangerous: true
        onAccepted: screen.controller.answer(true)
        onRejected: screen.controller.answer(false)
    }

    ConfirmBox {
        visible: screen.controller.askingToLeave
        title: "Leave without saving?"
        text: "Your changes to this mission will be lost."
        acceptText: "Leave"
        dangerous: true
        onAccepted: screen.controller.answer(true)
        onRejected: screen.controller.answer(false)
    }

    AlertLine {
        id: alert

        objectName: "alert"
        x: screen.mapRegion.x + Math.round((screen.mapRegion.width - width) / 2)
        y: screen.mapRegion.y + (ScreenLayout.portrait ? bar.height : 0) + Theme.margin
        maximumWidth: screen.mapRegion.width - 2 * Theme.margin
    }
}
