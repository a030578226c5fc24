import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// The main menu. It stands to the left of the backdrop's subject, or above and below it when upright.
Item {
    id: panel

    required property MenuManager menu
    readonly property bool upright: height > width
    readonly property int columnWidth: Math.min(Theme.px(upright ? 560 : 400), width - 2 * Theme.margin)

    Rectangle {
        width: Theme.px(640)
        height: parent.height
        visible: !panel.upright
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.glass }
            GradientStop { position: 0.6; color: Theme.veil }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle {
        width: parent.width
        height: Theme.px(300)
        visible: panel.upright
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.table }
            GradientStop { position: 0.6; color: Theme.veil }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Column {
        id: title
        x: entries.x
        y: Theme.px(panel.upright ? 56 : 44)
        width: panel.columnWidth
        spacing: Theme.gapSmall

        // The drawing has a margin of its own, which must not indent it.
        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.round(parent.width * 1.16)
            height: Math.round(width * 0.215)
            source: "art/menu/wordmark.svg"
        }
        Label {
            width: parent.width
            text: "THE WARS FOR ASIA, 1945 – 1975"
            font: Theme.captionFont
            color: Theme.accentLight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    ScrollColumn {
        id: entries

        readonly property real roomTop: title.y + title.height + Theme.margin
        readonly property real room: version.y - Theme.margin - roomTop

        x: panel.upright ? Math.round((panel.width - panel.columnWidth) / 2) : Theme.px(56)
        y: Math.round(roomTop + (room - height) / (panel.upright ? 1 : 2))
        width: panel.columnWidth + Theme.scrollGutter
        height: Math.min(contentHeight + Theme.px(2), room)
        spacing: Theme.px(8)

        MenuEntry {
            text: "New Campaign"
            iconName: "flag"
            leading: true
            onClicked: panel.menu.ShowCampaignSelect()
        }
        MenuEntry {
            text: "Continue"
            iconName: "play"
            onClicked: panel.menu.ContinueGame()
        }
        MenuEntry {
            text: "Sandbox"
            iconName: "target"
            onClicked: panel.menu.ShowSandboxSetup()
        }
        MenuEntry {
            text: "Custom Missions"
            iconName: "log"
            onClicked: panel.menu.ShowCustomMissions()
        }
        MenuEntry {
            text: "Mission Editor"
            iconName: "edit"
            onClicked: panel.menu.ShowMissionEditorPanel()
        }
        RowLayout {
            Layout.topMargin: Theme.gap
            spacing: entries.spacing

            MenuEntry {
                text: "How to Play"
                iconName: "info"
                onClicked: panel.menu.ShowTutorial()
            }
            MenuEntry {
                text: "Manual"
                iconName: "book"
                onClicked: panel.menu.ShowManual()
            }
        }
        RowLayout {
            spacing: entries.spacing

            MenuEntry {
                text: "Options"
                iconName: "options"
                onClicked: panel.menu.ShowOptions()
            }
            MenuEntry {
                text: "Quit"
                iconName: "exit"
                onClicked: panel.menu.QuitGame()
            }
        }
    }

    Label {
        id: version
        x: entries.x
        y: panel.height - height - Theme.margin
        text: panel.menu.versionText
        font: Theme.smallFont
        color: Theme.textMuted
    }
}
