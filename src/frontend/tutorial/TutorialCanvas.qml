import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// Lies over the game screen: the tutorial's box, and a ring around what it asks the player to touch.
Item {
    id: canvas

    required property LiveTutorialManager controller
    readonly property rect target: controller.target
    readonly property rect pointer: controller.pointer
    readonly property rect mapRegion: ScreenLayout.onScreenRegion

    visible: controller.shown

    Rectangle {
        id: ring

        readonly property int room: Theme.px(3)

        objectName: "tutorialRing"
        x: canvas.target.x - room
        y: canvas.target.y - room
        width: canvas.target.width + 2 * room
        height: canvas.target.height + 2 * room
        visible: canvas.target.width > 0
        radius: canvas.controller.targetOnMap ? width / 2 : 2 * Theme.radius
        color: "transparent"
        border.color: Theme.accentLight
        border.width: room

        Rectangle {
            anchors.fill: parent
            anchors.margins: -border.width
            radius: parent.radius + border.width
            color: "transparent"
            border.color: Qt.alpha(Theme.accent, 0.35)
            border.width: Theme.px(canvas.controller.targetOnMap ? 2 : 5)
        }

    }

    // A ring alone is lost among the markers. The arrow, turned to point at the ring, fills the box that the controller
    // found clear of names and counters.
    Item {
        x: canvas.pointer.x
        y: canvas.pointer.y
        width: canvas.pointer.width
        height: canvas.pointer.height
        visible: ring.visible && canvas.controller.targetOnMap && width > 0

        Item {
            id: arrow

            objectName: "tutorialPointer"
            anchors.centerIn: parent
            width: canvas.controller.pointerSize.width
            height: canvas.controller.pointerSize.height
            rotation: canvas.controller.pointerAngle

            Rectangle {
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - head.width / 2
                height: parent.height * 0.37
                color: Theme.accentLight
                border.color: Theme.textOnAccent
            }
            Picture {
                id: head

                x: parent.width - width
                width: parent.height
                height: width
                source: "art/markers/arrow_head.svg"
                tint: Theme.accentLight
            }
        }
    }

    // A window that the box explains keeps above it, so that the box hides none of its lines.
    Binding {
        target: ScreenLayout
        property: "coveredFoot"
        value: canvas.visible && canvas.controller.overWindow ? canvas.height - box.footY : 0
    }

    // It stands at the foot of the map, and moves to the head of the map when it would cover the ring. Upright, the
    // foot of the screen belongs to the panel's orders, unless a window lies over the panel.
    Panel {
        id: box

        readonly property real footY: ScreenLayout.portrait && !canvas.controller.overWindow
                                      ? ScreenLayout.interfaceRegion.y - height - Theme.gap
                                      : ScreenLayout.safeArea.bottom - height - Theme.gap
        readonly property real headY: canvas.mapRegion.y + Theme.gap
                                      + (ScreenLayout.portrait ? Theme.touch + 2 * Theme.gapSmall : 0)
        readonly property rect keptClear: canvas.controller.pointedArea
        readonly property bool inTheWay: ring.visible && keptClear.y < footY + height
                                         && keptClear.y + keptClear.height > footY
                                         && keptClear.x < x + width && keptClear.x + keptClear.width > x

        objectName: "tutorialBox"
        x: canvas.mapRegion.x + Theme.gap
        y: inTheWay ? headY : footY
        width: canvas.mapRegion.width - 2 * Theme.gap
        height: column.implicitHeight + Theme.gapSmall + Theme.margin
        color: Theme.well
        border.color: Theme.accent
        border.width: Theme.px(2)

        ColumnLayout {
            id: column

            x: Theme.margin
            y: Theme.gapSmall
            width: parent.width - 2 * Theme.margin
            spacing: Theme.px(2)

            RowLayout {
                Layout.preferredHeight: Theme.touch + Theme.gapSmall
                spacing: Theme.gap

                Label {
                    text: `${canvas.controller.box + 1}/${canvas.controller.boxCount}`
                    font: Theme.captionFont
                    color: Theme.textMuted
                }
                Heading {
                    Layout.fillWidth: true
                    text: canvas.controller.title
                    color: Theme.accentLight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.px(14)
                }
                Label {
                    visible: canvas.controller.endsOnTap
                    text: "Tap to continue"
                    font: Theme.smallFont
                    color: Theme.accent
                }
                Button {
                    visible: !canvas.controller.endsOnTap
                    text: "Skip step"
                    font: Theme.smallFont
                    tone: Theme.raised
                    onClicked: canvas.controller.ShowNextTutorialBox()
                }
            }
            RichLabel {
                Layout.fillWidth: true
                text: canvas.controller.text.replace(/<b>(.*?)<\/b>/g, `<font color="${Theme.accentLight}">$&</font>`)
            }
        }
    }
}
