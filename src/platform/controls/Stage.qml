import QtQuick
import Varnholt.Platform

// The window's root, which holds one screen at a time.
Rectangle {
    function open(file: url, controller: QtObject) {
        screen.setSource(file, { controller: controller })
    }

    function openOverlay(file: url, controller: QtObject) {
        overlay.setSource(file, { controller: controller })
    }

    function close() {
        overlay.source = ""
        screen.source = ""
    }

    color: Theme.table

    Loader {
        id: screen
        anchors.fill: parent
        focus: true
    }

    Loader {
        id: overlay
        anchors.fill: parent
    }
}
