pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Varnholt.Platform

// Give it a list of texts as `model`, bind `selectedIndex` and act on `activated`, which only the player's choice emits.
T.ComboBox {
    id: control

    // The entry shown, even after the model is replaced or a choice is refused. Unbound, the list keeps its own.
    property var selectedIndex
    // A picture before each entry, such as a flag, or none at all.
    property var pictures: []
    readonly property int pictureRoom: pictures.length > 0 ? Theme.px(42) : 0

    component Thumbnail: Picture {
        y: Math.round((parent.height - height) / 2)
        width: Theme.px(33)
        height: Theme.px(22)
        visible: source !== ""
    }

    function showSelected() {
        if (selectedIndex !== undefined)
            currentIndex = selectedIndex
    }

    onSelectedIndexChanged: showSelected()
    onModelChanged: showSelected()
    onActivated: afterChoice.start()
    Component.onCompleted: showSelected()

    implicitWidth: Theme.px(220)
    implicitHeight: Theme.touch
    leftPadding: Theme.px(12) + pictureRoom
    rightPadding: Theme.icon + Theme.px(12)
    opacity: enabled ? 1 : Theme.disabledOpacity
    hoverEnabled: true

    // The owner hears of a choice after this file does, so it is checked a moment later.
    Timer {
        id: afterChoice
        interval: 0
        onTriggered: control.showSelected()
    }

    background: KeyCap {
        tone: Theme.raised
        rim: control.down || control.visualFocus ? Theme.accent : Theme.edge
        down: control.down
        hovered: control.hovered

        Thumbnail {
            x: Theme.px(12)
            source: control.pictures[control.currentIndex] ?? ""
        }
    }

    contentItem: Label {
        text: control.displayText
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.px(14)
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Icon {
        x: control.width - width - Theme.px(8)
        y: Math.round((control.height - height) / 2)
        name: "down"
        tint: Theme.accent
    }

    delegate: T.ItemDelegate {
        id: entry

        required property int index

        width: entries.contentHeight > entries.height ? entries.rowWidth : entries.width
        height: Theme.touch
        horizontalPadding: Theme.px(10)
        leftPadding: horizontalPadding + control.pictureRoom
        text: control.textAt(index)
        hoverEnabled: true

        background: Rectangle {
            radius: Theme.radius
            color: entry.down || control.highlightedIndex === entry.index ? Theme.olive : "transparent"

            Thumbnail {
                x: entry.horizontalPadding
                source: control.pictures[entry.index] ?? ""
            }
        }
        contentItem: Label {
            text: entry.text
            color: control.currentIndex === entry.index ? Theme.accentLight : Theme.text
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.px(14)
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    popup: T.Popup {
        y: control.height + Theme.px(3)
        width: Math.max(control.width, Theme.px(180))
        height: Math.min(control.count, 9.5) * Theme.touch + 2 * padding
        margins: Theme.gapSmall
        padding: Theme.px(4)
        modal: true
        dim: false
        onOpened: entries.positionViewAtIndex(control.currentIndex, ListView.Center)

        background: Well { lit: true }
        contentItem: ScrollList {
            id: entries
            spacing: 0
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            highlightMoveDuration: 0
        }
    }
}
