import QtQuick
import Varnholt.Platform

Item {
    id: screen

    required property Scene controller

    Region {
        area: ScreenLayout.mapViewport

        SceneView { objectName: "view"; anchors.fill: parent; scene: screen.controller }
    }
}
