import QtQuick
import Varnholt.Platform

// The window's root, which holds one screen at a time.
Rectangle {
    function open(file: url, controller: QtObject) {
        screen.setSource(file, { controller: controller })
    }

    function close() {
        screen.source = ""
    }

    color: Theme.table

    Loader {
        id: screen
        anchors.fill: parent
        focus: true
    }
}
