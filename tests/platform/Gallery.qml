import QtQuick
import QtQuick.Layouts
import Varnholt.Platform

// Every shared control on one page.
Item {
    id: gallery
    objectName: "gallery"

    required property QtObject controller
    property string events
    property int firstYear: 1948
    property int yearIndex: 2

    function note(event) {
        events += event + ";"
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        columns: ScreenLayout.portrait ? 1 : 2
        columnSpacing: Theme.margin
        rowSpacing: Theme.margin

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            TitleBar { id: bar; width: parent.width; title: "New campaign" }

            ScrollColumn {
                anchors.fill: parent
                anchors.margins: Theme.margin
                anchors.topMargin: bar.height + Theme.margin

                SectionTitle { text: "Situation" }
                RichLabel {
                    Layout.fillWidth: true
                    text: "<b>25 June 1950.</b> Ten divisions cross the parallel. Điện Biên Phủ, Kyūshū, Владивосток ■■■"
                }
                FormRow {
                    label: "Year"
                    DropDown {
                        objectName: "year"
                        Layout.fillWidth: true
                        model: Array.from({ length: 28 }, (_, i) => String(gallery.firstYear + i))
                        selectedIndex: gallery.yearIndex
                        onActivated: index => {
                            gallery.note("year " + index)
                            if (index > 0)
                                gallery.yearIndex = index
                        }
                    }
                }
                FormRow {
                    label: "Mission name"
                    TextField {
                        objectName: "name"
                        Layout.fillWidth: true
                        placeholderText: "Untitled"
                        onEditingFinished: gallery.note("name " + text)
                    }
                }
                FormRow {
                    label: "Industry"
                    Slider { objectName: "industry"; Layout.fillWidth: true; to: 100; stepSize: 1; value: 50 }
                    Meter { value: 0.7 }
                }
                RowLayout {
                    CheckBox { Layout.fillWidth: true; text: "Nuclear weapons"; checked: true }
                    CheckBox { Layout.fillWidth: true; text: "Hot seat" }
                    Switch { text: "Labels"; checked: true }
                }
                TextArea { Layout.fillWidth: true; text: "Hold the perimeter until the landing." }
                RowLayout {
                    spacing: Theme.gap
                    Button { text: "Back"; iconName: "back"; onClicked: gallery.note("back") }
                    Button { text: "Recon"; checked: true }
                    Button { text: "Paradrop"; enabled: false }
                    Button { Layout.preferredWidth: Theme.px(110); text: "Strategic bombing" }
                    IconButton { iconName: "chart" }
                }
                RowLayout {
                    spacing: Theme.gap
                    DangerButton { text: "Delete"; iconName: "trash"; onClicked: question.visible = true }
                    PrimaryButton { Layout.fillWidth: true; text: "End turn"; onClicked: alert.post("<1,000 men") }
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                Heading { text: "Pusan" }
                TabBar {
                    titles: ["Info", "Ground (12)", "Air (4)", "Sea"]
                    currentIndex: 1
                    onActivated: index => gallery.note("tab " + index)
                }
                ScrollList {
                    id: units
                    objectName: "units"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: 60

                    delegate: ListRow {
                        id: row

                        required property int index

                        width: units.rowWidth
                        height: Theme.px(60)
                        selected: index === 1
                        onClicked: gallery.note("row " + index)
                        onHeld: gallery.note("held " + index)

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: Theme.gap
                            spacing: Theme.gap

                            TickBox { checked: row.selected }
                            Column {
                                Layout.fillWidth: true
                                Label { text: "Division " + row.index; font: Theme.strongFont }
                                Label { text: "12,400 men, high morale"; font: Theme.smallFont; color: Theme.textMuted }
                            }
                        }
                    }
                }
                ScrollText {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.px(90)
                    text: "A line of the report.\n".repeat(12)
                }
            }
        }
    }

    AlertLine { id: alert; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.margin }

    ConfirmBox {
        id: question
        visible: false
        title: "Delete mission"
        text: "Delete \"Operation Chromite\"? A deleted mission cannot be brought back."
        acceptText: "Delete"
        dangerous: true
        onAccepted: { gallery.note("deleted"); visible = false }
        onRejected: visible = false
    }
}
