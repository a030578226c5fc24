/*
 * Reads one art folder's index and turns its JSON pairs into points and sizes, with zero for a
 * missing number.
 */
#include "mapview/replay/art_index.h"

#include <QFile>

#include "platform/asset_index.h"
#include "platform/folders.h"

namespace varnholt {

ArtIndex::ArtIndex(const QString& folder) : folder_{"art/" + folder + '/'}, root_{ReadAssetIndex("art/" + folder)} {}

bool ArtIndex::HasFile(const QJsonValue& name) const {
    // File turns an empty name into the folder's own path, so that case is ruled out first.
    return name.isString() && !name.toString().isEmpty() && QFile::exists(AssetPath(File(name)));
}

Drawing ArtIndex::ToDrawing(const QJsonValue& entry) const {
    return {File(entry["file"]), ToSize(entry["size"])};
}

QPointF ToPoint(const QJsonValue& pair) {
    return {pair[0].toDouble(), pair[1].toDouble()};
}

QSizeF ToSize(const QJsonValue& pair) {
    return {pair[0].toDouble(), pair[1].toDouble()};
}

}  // namespace varnholt
