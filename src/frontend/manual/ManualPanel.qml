pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

// One chapter at a time, beside the list of chapters or, when upright, under a drop-down list of them.
MenuPage {
    id: panel

    readonly property Manual manual: menu.manual

    title: "Manual"
    preferredWidth: Theme.px(1120)
    preferredHeight: height

    Connections {
        target: panel.manual
        function onTurned() { page.contentY = 0 }
    }

    DropDown {
        objectName: "Chapter list"
        Layout.fillWidth: true
        Layout.rightMargin: Theme.scrollGutter
        Layout.bottomMargin: Theme.gap
        visible: panel.upright
        model: panel.manual.titles
        selectedIndex: panel.manual.position
        onActivated: index => panel.manual.TurnTo(index)
    }

    RowLayout {
        spacing: Theme.margin

        ScrollList {
            id: contents

            Layout.preferredWidth: Theme.px(280)
            Layout.fillHeight: true
            visible: !panel.upright
            model: panel.manual.titles
            currentIndex: panel.manual.position
            onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)

            delegate: ListRow {
                id: row

                required property int index
                required property string modelData

                width: contents.rowWidth
                selected: index === panel.manual.position
                onClicked: panel.manual.TurnTo(index)

                Label {
                    x: Theme.px(14)
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData
                    font: Theme.buttonFont
                    color: row.selected ? Theme.accentLight : Theme.text
                }
            }
        }

        ScrollColumn {
            id: page

            objectName: "manualText"
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.px(12)

            Label {
                objectName: "chapterTitle"
                Layout.fillWidth: true
                visible: !panel.upright
                text: panel.manual.chapter.title
                font: Theme.titleFont
            }
            LayoutRepeater {
                model: panel.manual.chapter.paragraphs

                ParagraphView {
                    Layout.fillWidth: true
                    onLinkActivated: link => panel.manual.FollowLink(link)
                }
            }
        }
    }

    buttons: [
        Button {
            text: "Previous"
            enabled: panel.manual.position > 0
            onClicked: panel.manual.TurnTo(panel.manual.position - 1)
        },
        PrimaryButton {
            text: "Next Chapter"
            iconName: "next"
            enabled: panel.manual.position + 1 < panel.manual.titles.length
            onClicked: panel.manual.TurnTo(panel.manual.position + 1)
        }
    ]
}
