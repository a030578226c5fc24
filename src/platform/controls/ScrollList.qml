import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

// A list that makes only the rows in sight. Give each row the width `rowWidth`, which leaves room for the bar.
ListView {
    id: list

    readonly property real rowWidth: width - Theme.scrollGutter

    // Qt builds spare rows in the background, and trips over them when the model is replaced meanwhile.
    cacheBuffer: 0
    clip: true
    pixelAligned: true
    spacing: Theme.px(4)
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

    WheelScroller { view: list }
}
