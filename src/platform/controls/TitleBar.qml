import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// The olive band at the head of a window or a page.
Rectangle {
    id: bar

    property string title
    property bool closable

    signal closeRequested

    implicitHeight: Theme.touch + 2 * Theme.gapSmall
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.olive }
        GradientStop { position: 1; color: Theme.raised }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.gapSmall
        spacing: Theme.gap

        Heading {
            Layout.fillWidth: true
            text: bar.title
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.px(16)
        }
        IconButton {
            objectName: "close"
            iconName: "close"
            visible: bar.closable
            onClicked: bar.closeRequested()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Theme.px(2)
        color: Theme.accent
    }
}
