import QtQuick
import Varnholt.Platform

// Understands <b>, <i>, <br>, <h3>, <font color> and <a href>. Outside text must go through Escaped() first.
Label {
    textFormat: Text.StyledText
    lineHeight: 1.1
}
