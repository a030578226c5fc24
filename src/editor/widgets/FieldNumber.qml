import QtQuick
import QtQuick.Layouts
import Varnholt.Editor
import Varnholt.Platform

FieldText {
    maximumLength: 11
    inputMethodHints: Qt.ImhDigitsOnly
}
