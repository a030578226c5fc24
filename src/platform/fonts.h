#pragma once

#include <QFont>

namespace varnholt {

// The typeface of the whole game, interface and map alike.
inline QFont GameFont() {
    // DejaVu Sans supplies the few signs that Inter lacks.
    QFont font{QStringList{"Inter", "DejaVu Sans"}};
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}  // namespace varnholt
