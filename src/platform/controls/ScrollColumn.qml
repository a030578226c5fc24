import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Varnholt.Platform

// A ColumnLayout that scrolls when it is given less height than its children need.
Flickable {
    id: page

    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight
    clip: true
    pixelAligned: true
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: ScrollBar {}

    WheelScroller { view: page }

    ColumnLayout {
        id: column
        width: page.width - Theme.scrollGutter
        spacing: Theme.gap
    }
}
