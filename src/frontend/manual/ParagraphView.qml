import QtQuick
import Varnholt.Platform
import Varnholt.Frontend

// A paragraph of the manual or the picture tutorial, with whatever stands in its margin.
Item {
    id: view

    required property paragraph modelData
    readonly property bool section: modelData.mark === "##"
    readonly property bool advice: modelData.mark === ">"
    readonly property bool bullet: modelData.mark === "-"
    readonly property bool numbered: modelData.number !== ""
    readonly property bool signed: modelData.sign !== ""

    signal linkActivated(string link)

    implicitHeight: Math.max(label.implicitHeight, signed ? plaque.height : 0)

    Rectangle {
        anchors.fill: parent
        visible: view.advice
        color: Theme.accentWash

        Rectangle {
            width: Theme.px(3)
            height: parent.height
            color: Theme.accent
        }
    }

    Label {
        x: Theme.gapSmall
        visible: view.bullet
        text: "•"
        color: Theme.accent
    }

    Rectangle {
        y: -Theme.px(2)
        width: Theme.px(28)
        height: width
        visible: view.numbered
        radius: width / 2
        color: Theme.accent

        Label {
            anchors.centerIn: parent
            text: view.modelData.number
            font: Theme.buttonFont
            color: Theme.textOnAccent
        }
    }

    Rectangle {
        id: plaque

        width: Theme.touch
        height: width
        visible: view.signed
        radius: Theme.radius
        color: Theme.olive

        Picture {
            anchors.fill: parent
            anchors.margins: Theme.px(source.includes("/controls/") ? 10 : 4)
            source: view.modelData.sign
        }
    }

    RichLabel {
        id: label

        y: Math.round((view.height - height) / 2)
        width: parent.width
        topPadding: view.section ? Theme.margin : bottomPadding
        bottomPadding: view.advice ? Theme.gap : 0
        rightPadding: bottomPadding
        leftPadding: Theme.px(view.signed ? 60 : view.numbered ? 40 : view.bullet ? 26 : view.advice ? 16 : 0)
        text: view.modelData.text
        font: view.section ? Theme.headingFont : Theme.bodyFont
        color: view.section ? Theme.accentLight : Theme.text
        lineHeight: 1.18
        onLinkActivated: link => view.linkActivated(link)
    }
}
