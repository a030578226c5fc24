import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

// One setting of both sides, in the columns of a SidesHeading.
FormRow {
    id: row

    required property FieldPair pair

    FieldList {
        objectName: `Communist ${row.label}`
        field: row.pair.communist
    }

    FieldList {
        objectName: `UN ${row.label}`
        field: row.pair.allied
    }
}
