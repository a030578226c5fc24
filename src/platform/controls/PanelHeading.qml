import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// The flag and the name over a side panel, with room after them for a hint or a button.
RowLayout {
    id: heading

    property string title
    property string flag
    property bool flagShown

    Layout.fillHeight: false
    Layout.preferredHeight: Theme.touch + 2 * Theme.gapSmall
    Layout.rightMargin: Theme.scrollGutter
    spacing: Theme.px(12)

    Picture {
        Layout.preferredWidth: Theme.px(45)
        Layout.preferredHeight: Theme.px(30)
        visible: heading.flagShown
        source: heading.flag
    }

    Heading {
        objectName: "panelTitle"
        Layout.fillWidth: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.px(14)
        text: heading.title
    }
}
