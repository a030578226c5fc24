import QtQuick
import Varnholt.Platform
import Varnholt.MapView

// Fills the window. The battle takes the place of the command panel, with its title above and Skip below.
Item {
    id: replay
    required property ActionDisplay controller

    visible: controller.playing

    Region {
        area: ScreenLayout.battleViewport

        SceneView {
            objectName: "battle"
            anchors.fill: parent
            scene: replay.controller.scene
            keepsPicture: false
        }

        // In a corner that the line of attack leaves free.
        Rectangle {
            anchors { top: parent.top; right: parent.right; margins: Theme.gap }
            width: title.width + 2 * Theme.margin
            height: Theme.touch
            radius: Theme.radius
            color: Theme.glass
            border { color: Theme.edge; width: Theme.hairline }

            Heading {
                id: title
                objectName: "ActionDisplayTitle"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, ScreenLayout.battleViewport.width - 2 * (Theme.margin + Theme.gap))
                text: replay.controller.title
            }
        }

        // Between the report's buttons, so that a click just too late neither replays the battle nor turns the page.
        Button {
            objectName: "AARSkipButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gap }
            width: Theme.px(110)
            text: "Skip"
            onClicked: replay.controller.SkipActionDisplay()
        }
    }

    Region {
        area: ScreenLayout.outlineRegion

        Rectangle {
            anchors.fill: parent
            color: Theme.edge
        }
    }
}
