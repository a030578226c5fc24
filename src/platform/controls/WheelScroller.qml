import QtQuick
import Varnholt.Platform

// Scrolls a fixed, generous step for each notch of the wheel, where a Flickable alone would creep.
WheelHandler {
    required property Flickable view

    target: null
    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    onWheel: event => {
        const lowest = view.originY + Math.max(0, view.contentHeight - view.height)
        const step = event.angleDelta.y / 120 * 2 * Theme.touch
        view.cancelFlick()
        view.contentY = Math.max(view.originY, Math.min(lowest, view.contentY - step))
    }
}
