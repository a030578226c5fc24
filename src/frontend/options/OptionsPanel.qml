pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Varnholt.Platform
import Varnholt.Frontend

MenuPage {
    id: page

    title: "Options"
    preferredWidth: Theme.px(640)

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight + Theme.px(2)

        Repeater {
            model: page.menu.options.titles

            FormRow {
                id: row

                required property int index
                required property string modelData

                label: modelData
                labelWidth: Theme.px(250)

                ChoiceList {
                    objectName: `${row.label} list`
                    choice: page.menu.options.List(row.index)
                }
            }
        }
    }
}
