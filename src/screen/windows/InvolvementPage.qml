pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Screen

// The nations of the theatre, grouped by how far they take part in the war.
ScrollColumn {
    id: page

    required property var groups
    readonly property int columns: ScreenLayout.portrait ? 2 : 4
    readonly property int tileWidth: (width - Theme.scrollGutter + Theme.gapSmall) / columns - Theme.gapSmall

    spacing: Theme.margin
    onVisibleChanged: contentY = 0

    LayoutRepeater {
        model: page.groups

        ColumnLayout {
            id: group

            required property var modelData

            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                text: group.modelData.heading
                font: Theme.strongFont
                color: Theme.accent
            }
            Grid {
                columns: page.columns
                spacing: Theme.gapSmall

                Repeater {
                    model: group.modelData.nations

                    Well {
                        id: tile

                        required property var modelData

                        width: page.tileWidth
                        height: Theme.px(52)

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.gap

                            Rectangle {
                                Layout.fillHeight: true
                                implicitWidth: Theme.px(4)
                                color: tile.modelData.communist ? Theme.communist : Theme.allied
                            }
                            Picture {
                                Layout.preferredWidth: Theme.px(51)
                                Layout.preferredHeight: Theme.px(34)
                                source: tile.modelData.flag
                            }
                            Label {
                                Layout.fillWidth: true
                                text: tile.modelData.name
                            }
                        }
                    }
                }
            }
        }
    }
}
