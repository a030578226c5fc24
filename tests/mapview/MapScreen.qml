import QtQuick
import Varnholt.Platform
import Varnholt.MapView

Item {
    id: screen

    required property MapView controller

    Region {
        area: ScreenLayout.mapViewport

        MapArea { anchors.fill: parent; map: screen.controller }
    }
}
