import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// One type at a time: its picture as large as the window allows, its figures beside or beneath it.
ColumnLayout {
    id: page

    required property Encyclopedia book

    spacing: Theme.gap

    Connections {
        target: page.book
        function onChanged() { words.contentY = 0 }
    }

    Label {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: page.book.count === 0
        text: page.book.emptyText
        color: Theme.textMuted
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    GridLayout {
        visible: page.book.count > 0
        columns: ScreenLayout.portrait ? 1 : 2
        columnSpacing: Theme.px(20)
        rowSpacing: Theme.margin

        Plate {
            Layout.fillWidth: ScreenLayout.portrait
            Layout.fillHeight: !ScreenLayout.portrait
            implicitWidth: Math.round(0.57 * page.width)
            implicitHeight: Math.round(0.48 * page.height)
            picture: page.book.article.picture
            flag: page.book.article.flag
        }
        ScrollColumn {
            id: words

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 0

            FactSheet {
                card: page.book.article
                titleFont: Theme.titleFont
                labelWidth: Theme.px(170)
            }
        }
    }

    // The controls stay put at the foot of the page, under the reader's thumb.
    GridLayout {
        Layout.fillHeight: false
        columns: ScreenLayout.portrait ? 1 : 2
        columnSpacing: Theme.px(20)
        rowSpacing: Theme.gap

        TabBar {
            Layout.fillWidth: ScreenLayout.portrait
            Layout.preferredWidth: Math.round(0.57 * page.width)
            titles: ["Aircraft", "Warships", "Vehicles"]
            currentIndex: page.book.mode
            onActivated: index => page.book.setEncyclopediaMode(index)
        }
        RowLayout {
            enabled: page.book.count > 1

            Button {
                Layout.preferredWidth: Theme.px(150)
                text: "Previous"
                iconName: "back"
                autoRepeat: true
                autoRepeatInterval: 200
                onClicked: page.book.encyclopediaPrevious()
            }
            Label {
                objectName: "articleNumber"
                Layout.fillWidth: true
                text: page.book.count > 0 ? `${page.book.number} of ${page.book.count}` : ""
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
            }
            Button {
                Layout.preferredWidth: Theme.px(150)
                text: "Next"
                iconName: "next"
                autoRepeat: true
                autoRepeatInterval: 200
                onClicked: page.book.encyclopediaNext()
            }
        }
    }
}
