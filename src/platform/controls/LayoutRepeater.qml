import QtQuick

// The Repeater for a layout whose model can change. A layout of Qt 6.4 goes on pointing at discarded delegates until it
// is next polished, and crashes if it is resized first, so it is made to catch up at once.
Repeater {
    onModelChanged: parent?.ensurePolished()
}
