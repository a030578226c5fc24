import QtQuick
import QtQuick.Layouts
import Varnholt.MapView
import Varnholt.Platform
import Varnholt.Screen

// The map beside the command panel, or above it when upright, and whatever interrupts them.
Item {
    id: screen

    required property UIManager controller
    readonly property ScreenState game: controller.state
    readonly property rect mapRegion: ScreenLayout.onScreenRegion
    readonly property rect panelRegion: ScreenLayout.interfaceRegion
    // The command bar lies over the map when upright.
    readonly property real mapTop: mapRegion.y + (ScreenLayout.portrait ? commandBar.height : 0)
    // While a list of units is open the orders keep a place of their own beneath it, so that a tick neither moves a row
    // nor covers one, and the map stays clear of them.
    readonly property bool ordersHaveRoom: game.baseSelected && game.tab !== ScreenState.TAB_INFO
                                           && game.mode !== ScreenState.MODE_REVIEW
                                           || game.mode === ScreenState.MODE_SELECT || tray.aiming

    Connections {
        target: Feedback

        function onButtonClicked(sound: string) {
            screen.controller.sounds.play(sound)
        }
    }

    Connections {
        target: screen.game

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

    Item {
        objectName: "interface"
        anchors.fill: parent
        visible: !screen.controller.replay.playing

        Region {
            area: ScreenLayout.imageRegion

            Panel {
                anchors.fill: parent
                radius: 0
                border.width: 0
            }
        }

        CommandPanel {
            x: screen.panelRegion.x + Theme.scrollGutter
            y: ScreenLayout.portrait ? screen.panelRegion.y : commandBar.y + commandBar.height
            width: screen.panelRegion.width - Theme.scrollGutter
            height: (tray.visible ? tray.y : screen.panelRegion.bottom) - y - Theme.gap
            controller: screen.controller
        }

        CommandBar {
            id: commandBar

            x: ScreenLayout.swapObjectsRegion.x
            y: ScreenLayout.swapObjectsRegion.y
            width: ScreenLayout.swapObjectsRegion.width
            controller: screen.controller
        }

        Region {
            area: ScreenLayout.outlineRegion

            Rectangle {
                anchors.fill: parent
                color: Theme.edge
            }
        }

        OrderTray {
            id: tray

            x: screen.panelRegion.x + Theme.scrollGutter
            y: screen.panelRegion.bottom - height - Theme.gap
            width: screen.panelRegion.width - 2 * Theme.scrollGutter
            visible: screen.ordersHaveRoom
            orders: screen.controller.orders
            game: screen.game
        }

        VictoryPanel {
            id: victory

            x: screen.mapRegion.x + Math.round((screen.mapRegion.width - width) / 2)
            y: screen.mapTop + Theme.margin
            width: Math.min(implicitWidth, screen.mapRegion.width - 2 * Theme.margin)
            visible: screen.game.gameOver
            turns: screen.controller.turns
            onLeaveRequested: screen.controller.returnToMenu()
        }
    }

    BattleReplay {
        anchors.fill: parent
        controller: screen.controller.replay
    }

    UnitDetailWindow {
        visible: screen.game.window === ScreenState.WINDOW_UNIT_DETAILS
        controller: screen.controller.infoWindow
        onCloseRequested: screen.controller.closeWindow()
    }

    StatisticsWindow {
        visible: screen.game.window === ScreenState.WINDOW_STATISTICS
        controller: screen.controller.statsWindow
        onCloseRequested: screen.controller.closeWindow()
    }

    Dialog {
        objectName: "logWindow"
        visible: screen.game.window === ScreenState.WINDOW_LOG
        title: screen.controller.review.title
        preferredWidth: Theme.px(780)
        preferredHeight: Theme.px(1000)
        onCloseRequested: screen.controller.closeWindow()

        ScrollText {
            objectName: "logText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: visible ? screen.controller.review.log : ""
            font: Theme.typeface(16, Font.Normal, 0)
        }
    }

    ConfirmBox {
        id: endTurnConfirmation

        objectName: "endTurnConfirmation"
        visible: screen.controller.turns.confirmingEndTurn
        title: "End turn?"
        text: "Units without orders will stay where they are."
        acceptText: "End Turn"
        onAccepted: screen.controller.turns.passToNextPlayer()
        onRejected: screen.controller.turns.hideEndTurnConfirmation()
    }

    Dialog {
        id: news

        objectName: "news"
        visible: screen.controller.news.text !== ""
        title: "News, " + screen.game.dateText
        closable: false

        ScrollText {
            objectName: "newsText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            text: screen.controller.news.text
        }

        buttons: PrimaryButton {
            objectName: "closeNews"
            Layout.preferredWidth: Theme.px(140)
            text: "OK"
            onClicked: screen.controller.news.hide()
        }
    }

    HandOverCurtain {
        id: handOver

        anchors.fill: parent
        z: 150
        turns: screen.controller.turns
        game: screen.game
    }

    AlertLine {
        id: alert

        objectName: "alert"
        // A notice of the map, such as the save at a new turn, lies under whatever is opened over the map: a window, a
        // question, the news, or the curtain that the next player lifts.
        z: screen.game.window === ScreenState.WINDOW_NONE && !endTurnConfirmation.visible && !news.visible &&
           !handOver.visible ? 200 : 90
        x: screen.mapRegion.x + Math.round((screen.mapRegion.width - width) / 2)
        y: (victory.visible ? victory.y + victory.height : screen.mapTop) + Theme.margin
        maximumWidth: screen.mapRegion.width - 2 * Theme.margin
    }
}
