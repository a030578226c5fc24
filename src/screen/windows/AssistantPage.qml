import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// Routine orders at the press of a button.
ColumnLayout {
    id: page

    required property StatisticsWindowManager controller

    spacing: Theme.margin

    Label {
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        text: "Your staff can write routine orders for units that have none yet. They appear on the map like your own, "
              + "and you can change any of them before you end the turn."
    }

    GridLayout {
        Layout.fillHeight: false
        columns: ScreenLayout.portrait ? 1 : 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        AssistantCommand {
            text: "Move divisions to the front"
            explanation: "Idle divisions march to the friendly base within reach that is closest to the enemy."
            sign: "art/markers/army.svg"
            onClicked: page.controller.moveDivisionsToFront()
        }
        AssistantCommand {
            text: "Rebase fighters to the front"
            explanation: "Land-based fighters far in the rear fly forward to airfields on or just behind the front line."
            sign: "art/markers/aircraft.svg"
            onClicked: page.controller.rebaseFightersToFrontlines()
        }
        AssistantCommand {
            text: "Patrol over land units"
            explanation: "Idle fighters cover your troops, the largest forces and those at the front first."
            sign: "art/controls/target.svg"
            onClicked: page.controller.setupCAPOverLandUnits()
        }
        AssistantCommand {
            text: "Patrol over cities"
            explanation: "Idle fighters guard the bases that enemy bombers can reach, the largest first."
            sign: "art/controls/flag.svg"
            onClicked: page.controller.setupCAPOverCities()
        }
    }

    Label {
        objectName: "assistantReply"
        Layout.fillWidth: true
        Layout.fillHeight: true
        text: page.controller.assistantReply
        font: Theme.headingFont
        color: Theme.accentLight
        horizontalAlignment: Text.AlignHCenter
    }
}
