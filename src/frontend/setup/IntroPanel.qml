import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The choice of a campaign.
MapPage {
    id: page

    readonly property CampaignSetup setup: menu.campaign

    title: "New Campaign"
    situation: setup.situation
    caption: setup.date

    ChoiceList {
        objectName: "Campaign list"
        choice: page.setup.campaigns
        onOpened: page.setup.ClickMenuDropdown()
    }
    Label {
        objectName: "background"
        Layout.fillWidth: true
        text: page.setup.background
        lineHeight: 1.08
    }
    WarAim {
        side: page.setup.sides.entries[0]
        tone: Theme.communist
        text: page.setup.axisAim
        flags: page.setup.axisFlags
    }
    WarAim {
        side: page.setup.sides.entries[1]
        tone: Theme.allied
        text: page.setup.alliedAim
        flags: page.setup.alliedFlags
    }
    CommandFields {
        sides: page.setup.sides
        difficulty: page.setup.difficulty
    }

    buttons: PrimaryButton {
        text: "Start Campaign"
        iconName: "play"
        onClicked: page.menu.StartCampaign()
    }
}
