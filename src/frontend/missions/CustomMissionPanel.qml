import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The library's missions, for playing.
MapPage {
    id: page

    readonly property MissionList missions: menu.library.playList
    readonly property bool chosen: missions.position > 0

    title: "Custom Missions"
    situation: missions.situation
    caption: missions.date
    placeholder: chosen ? "" : !missions.empty ? "No mission selected." : missions.reading ? "Reading your missions..." : "You have no missions yet."

    ChoiceList {
        objectName: "Mission list"
        choice: page.missions
    }
    Label {
        Layout.fillWidth: true
        visible: !page.chosen
        text: "Play the missions that you build in the Mission Editor, or download another player's with its share code."
        color: Theme.textMuted
    }
    CommandFields {
        visible: page.chosen
        sides: page.menu.library.sides
        difficulty: page.menu.library.difficulty
    }
    SectionTitle {
        Layout.topMargin: Theme.gapSmall
        visible: page.missions.description !== ""
        text: "Briefing"
    }
    Label {
        objectName: "description"
        Layout.fillWidth: true
        text: page.missions.description
    }

    buttons: [
        Button {
            text: "Download"
            iconName: "download"
            onClicked: page.menu.sharing.ShowDownloadPopup()
        },
        PrimaryButton {
            text: "Start Mission"
            iconName: "play"
            enabled: page.chosen
            onClicked: page.menu.StartCustomMission()
        }
    ]
}
