import QtQuick
import Varnholt.Platform

// One of the signs in assets/art/controls.
Picture {
    property string name

    implicitWidth: Theme.icon
    implicitHeight: Theme.icon
    source: name ? `art/controls/${name}.svg` : ""
    tint: Theme.text
}
