#include "mapview/replay/art_index.h"

#include <QFile>
#include <QJsonDocument>

#include "base/log.h"
#include "platform/folders.h"

namespace varnholt {

ArtIndex::ArtIndex(const QString& folder) : folder_{"art/" + folder + '/'} {
    QFile file{AssetPath(folder_ + "index.json")};
    if (file.open(QIODevice::ReadOnly)) root_ = QJsonDocument::fromJson(file.readAll()).object();
    if (root_.isEmpty()) LOG_ERROR("Cannot read the list of pictures {}", file.fileName().toStdString());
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
