pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// A picture of the game beside its notes, or above them when upright. A tap anywhere turns to the next.
Rectangle {
    id: panel

    required property MenuManager menu
    readonly property TutorialManager tutorial: menu.tutorial
    readonly property bool upright: height > width

    color: Theme.panel

    MouseArea {
        anchors.fill: parent
        onPressed: panel.tutorial.ShowNextPicture()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TitleBar {
            Layout.fillWidth: true
            title: panel.tutorial.notes.title
            closable: true
            onCloseRequested: panel.menu.ShowMenu()
        }

        GridLayout {
            Layout.margins: Theme.margin
            columns: panel.upright ? 1 : 2
            columnSpacing: Theme.px(20)
            rowSpacing: Theme.margin

            Picture {
                objectName: "tutorialPicture"
                Layout.fillWidth: true
                Layout.fillHeight: true
                source: panel.tutorial.PictureFile(panel.tutorial.currentScreen, panel.upright)
            }

            // Of one size for every picture, so that the picture keeps its place.
            Item {
                Layout.fillWidth: panel.upright
                Layout.fillHeight: !panel.upright
                Layout.preferredWidth: Theme.px(310)
                Layout.preferredHeight: Theme.px(225)

                Column {
                    objectName: "tutorialNotes"
                    y: panel.upright ? 0 : Math.round((parent.height - height) / 2)
                    width: parent.width
                    spacing: Theme.px(panel.upright ? 10 : 18)

                    Repeater {
                        model: panel.tutorial.notes.paragraphs

                        ParagraphView { width: parent.width }
                    }
                }
            }
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: Theme.margin
            text: `${panel.tutorial.currentScreen + 1} of ${panel.tutorial.screenCount}  ·  Tap to continue`
            font: Theme.smallFont
            color: Theme.accent
        }
    }
}
