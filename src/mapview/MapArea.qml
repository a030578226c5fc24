import QtQuick
import Varnholt.Platform
import Varnholt.MapView

// The campaign map. Lay it over ScreenLayout.mapViewport.
SceneView {
    required property MapView map

    objectName: "map"
    scene: map.scene
}
