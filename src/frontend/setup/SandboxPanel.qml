import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

MapPage {
    id: page

    readonly property SandboxSetup setup: menu.sandbox

    title: "Sandbox"
    situation: setup.situation

    RowLayout {
        spacing: Theme.gap

        ChoiceField {
            Layout.preferredWidth: Theme.px(200)
            label: "Map"
            choice: page.setup.maps
        }
        ChoiceField { label: "Month"; choice: page.setup.month }
        ChoiceField {
            label: "Year"
            choice: page.setup.year
            onOpened: page.setup.ClickSandboxYear()
        }
    }
    RowLayout {
        spacing: Theme.gap

        ChoiceField {
            Layout.preferredWidth: Theme.px(160)
            label: "Base ownership"
            choice: page.setup.ownership
        }
        ChoiceField {
            Layout.preferredWidth: Theme.px(135)
            label: "Diplomacy"
            choice: page.setup.diplomacy
        }
        ChoiceField { label: "Nuclear weapons"; choice: page.setup.nuclear }
    }
    ForceFields {
        Layout.topMargin: Theme.gapSmall
        side: "Communist forces"
        tone: Theme.communist
        forces: page.setup.axis
    }
    ForceFields {
        Layout.topMargin: Theme.gapSmall
        side: "UN forces"
        tone: Theme.allied
        forces: page.setup.allied
    }
    Divider { Layout.fillWidth: true }
    CommandFields {
        sides: page.setup.sides
        difficulty: page.setup.difficulty
    }

    buttons: PrimaryButton {
        text: "Start Sandbox"
        iconName: "play"
        onClicked: page.menu.StartSandbox()
    }
}
