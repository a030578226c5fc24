import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// The buttons that concern the whole mission.
Rectangle {
    id: bar

    required property MissionEditor editor

    component PageButton: Button {
        Layout.fillWidth: true
        tone: Theme.raised
    }

    implicitHeight: Theme.touch + 2 * Theme.gapSmall
    color: Theme.table

    PointerShield {}

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.scrollGutter
        anchors.rightMargin: Theme.scrollGutter
        spacing: Theme.gapSmall

        IconButton {
            objectName: "exitToMenu"
            iconName: "exit"
            tone: Theme.raised
            Accessible.name: "Exit to Menu"
            onClicked: bar.editor.returnToMenu()
        }

        PageButton {
            objectName: "objectivesTab"
            text: "Objectives"
            checked: bar.editor.tab === MissionEditor.TAB_OBJECTIVES
            onClicked: bar.editor.openTab(MissionEditor.TAB_OBJECTIVES)
        }

        PageButton {
            objectName: "mapTab"
            text: "Map Setup"
            checked: bar.editor.tab === MissionEditor.TAB_MAP
            onClicked: bar.editor.openTab(MissionEditor.TAB_MAP)
        }

        PageButton {
            objectName: "showDiplomacy"
            text: "Diplomacy"
            onClicked: bar.editor.diplomacy.showDiplomacyPopup()
        }

        PrimaryButton {
            text: "Save"
            iconName: "save"
            onClicked: bar.editor.saveGame()
        }
    }
}
