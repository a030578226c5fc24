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
            anchors.fill: parent
            scene: replay.controller.scene
        }

        Heading {
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; margins: Theme.px(12) }
            text: replay.controller.title
        }

        Button {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.px(12) }
            text: "Skip"
            onClicked: replay.controller.SkipActionDisplay()
        }
    }
}
