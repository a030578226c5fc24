import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The date, and the buttons that concern the whole game.
ScreenBar {
    id: bar

    required property UIManager controller
    readonly property ScreenState game: controller.state

    onExitRequested: bar.controller.returnToMenu()

    Picture {
        Layout.preferredWidth: Theme.px(33)
        Layout.preferredHeight: Theme.px(22)
        Layout.leftMargin: Theme.px(4)
        source: bar.controller.turns.playerFlag
    }

    Label {
        objectName: "date"
        Layout.fillWidth: true
        text: bar.game.dateText
        font: Theme.strongFont
        color: Theme.accentLight
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.px(12)
    }

    Button {
        objectName: "objectives"
        visible: bar.game.givingOrders
        text: "Objectives"
        tone: Theme.raised
        onClicked: bar.controller.base.deselectBase()
    }

    Button {
        objectName: "showStats"
        visible: bar.game.givingOrders
        text: "Staff"
        iconName: "chart"
        tone: Theme.raised
        onClicked: bar.controller.showStats()
    }

    PrimaryButton {
        objectName: "endTurn"
        visible: bar.game.givingOrders && !bar.game.gameOver
        text: "End Turn"
        sound: "end"
        onClicked: bar.controller.turns.confirmEndTurn()
    }
}
