pragma Singleton
import QtQuick

// Announces the press of any button, so that a screen can sound them all from one place.
QtObject {
    signal buttonClicked(string sound)
}
