import QtQuick

// An item laid over one of the rectangles of ScreenLayout.
Item {
    required property rect area

    x: area.x
    y: area.y
    width: area.width
    height: area.height
}
