import QtQuick
import Varnholt.Platform

// A sunken surface, for what is typed into, read or picked from.
Rectangle {
    property bool lit

    color: Theme.well
    radius: Theme.radius
    border.color: lit ? Theme.accent : Theme.line
    border.width: Theme.hairline
}
