import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The overview, the selected location or the review, under its title.
ColumnLayout {
    id: panel

    required property UIManager controller
    readonly property ScreenState game: controller.state
    readonly property bool reviewing: game.mode === ScreenState.MODE_REVIEW
    readonly property string hint: game.resolving ? ""
                                 : reviewing ? controller.review.progress
                                 : !game.baseSelected ? "Choose a base on the map"
                                 : game.tab === ScreenState.TAB_INFO ? "* marks the tabs with units"
                                 : "Hold a unit for details"

    spacing: 0

    PanelHeading {
        flagShown: panel.game.baseSelected
        flag: panel.controller.base.flag
        title: panel.game.resolving ? "Resolving combat..."
               : panel.reviewing ? panel.controller.review.title
               : panel.game.baseSelected ? panel.controller.base.name : "Overview"

        Label {
            text: panel.hint
            horizontalAlignment: Text.AlignRight
            font: Theme.smallFont
            color: Theme.textMuted
        }

        IconButton {
            objectName: "deselectBase"
            visible: panel.game.baseSelected
            iconName: "close"
            tone: Theme.raised
            onClicked: panel.controller.base.deselectBase()
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        PageView {
            objectName: "overview"
            anchors.fill: parent
            visible: panel.game.givingOrders && !panel.game.baseSelected
            page: panel.controller.turns.overview
        }

        BaseTabs {
            anchors.fill: parent
            visible: panel.game.baseSelected
            base: panel.controller.base
            current: panel.game.tab
        }

        ReviewPages {
            anchors.fill: parent
            visible: panel.reviewing
            review: panel.controller.review
        }
    }
}
