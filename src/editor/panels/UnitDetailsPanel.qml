pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

Dialog {
    id: panel

    required property UnitForm form

    component Line: FormRow { labelWidth: Theme.px(140) }
    component Gauge: FieldSlider { captionWidth: Theme.px(160) }

    visible: form.shown
    title: form.title
    preferredWidth: Theme.px(760)
    onCloseRequested: form.closeUnitDetails()
    onVisibleChanged: page.contentY = 0

    ScrollColumn {
        id: page

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -Theme.scrollGutter

        Line {
            label: "Name"

            FieldText {
                objectName: "unitName"
                field: panel.form.name
            }
        }

        Line {
            label: "Nationality"

            FieldList {
                objectName: "unitNation"
                field: panel.form.nation
            }
        }

        Line {
            label: panel.form.squadron ? "Aircraft type" : "Type"
            visible: !panel.form.taskForce

            FieldList {
                objectName: "unitType"
                field: panel.form.type
            }
        }

        Line {
            label: "Men"
            visible: panel.form.division

            FieldNumber {
                objectName: "men"
                field: panel.form.men
            }

            Label {
                text: "Vehicles"
                color: Theme.textMuted
            }

            FieldNumber {
                objectName: "vehicles"
                field: panel.form.vehicles
            }

            Label {
                text: "Guns"
                color: Theme.textMuted
            }

            FieldNumber {
                objectName: "guns"
                field: panel.form.guns
            }
        }

        Line {
            label: "Aircraft"
            visible: panel.form.squadron

            Gauge {
                objectName: "aircraft"
                field: panel.form.aircraft
            }
        }

        Line {
            label: "Experience"

            Gauge {
                objectName: "experience"
                field: panel.form.experience
            }
        }

        Line {
            label: "Entrenchment"
            visible: panel.form.division

            Gauge {
                objectName: "entrenchment"
                field: panel.form.entrenchment
            }
        }

        Line {
            label: "Morale"
            visible: panel.form.division

            Gauge {
                objectName: "morale"
                field: panel.form.morale
            }
        }

        Line {
            label: panel.form.aboard ? "Arrives with its carrier" : "Arrival"

            Gauge {
                objectName: "arrival"
                enabled: !panel.form.aboard
                field: panel.form.arrival
            }
        }

        FieldSwitch {
            objectName: "static"
            visible: panel.form.division
            text: "Static: the computer never moves it"
            field: panel.form.aiStatic
        }

        SectionTitle {
            visible: panel.form.taskForce
            text: "Ships"
        }

        LayoutRepeater {
            model: panel.form.shipCount

            RowLayout {
                id: ship

                required property int index

                spacing: Theme.gapSmall

                FieldText {
                    objectName: `shipName${ship.index}`
                    field: panel.form.shipName(ship.index)
                }

                FieldList {
                    objectName: `shipType${ship.index}`
                    Layout.preferredWidth: Theme.px(130)
                    field: panel.form.shipType(ship.index)
                }

                IconButton {
                    objectName: `removeShip${ship.index}`
                    iconName: "trash"
                    tone: Theme.danger
                    Accessible.name: "Remove ship"
                    onClicked: panel.form.removeShipFromTaskforce(ship.index)
                }
            }
        }

        Button {
            visible: panel.form.taskForce
            text: "Add Ship"
            iconName: "plus"
            onClicked: panel.form.addShipToTaskforce()
        }
    }
}
