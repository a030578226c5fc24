import QtQuick
import Varnholt.Platform

// The sign that a side's bases wear on the map.
Picture {
    required property int side
    required property int size

    implicitWidth: size
    implicitHeight: size
    source: side === 0 ? "art/markers/side_axis.svg" : "art/markers/side_allied.svg"
}
