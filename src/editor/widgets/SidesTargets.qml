import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// A number that wins each side the war, in the columns of a SidesHeading.
FormRow {
    id: row

    required property FieldPair pair

    FieldNumber {
        objectName: `Communist ${row.label}`
        field: row.pair.communist
        placeholderText: "No target"
    }

    FieldNumber {
        objectName: `UN ${row.label}`
        field: row.pair.allied
        placeholderText: "No target"
    }
}
