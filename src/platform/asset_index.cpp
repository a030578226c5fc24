/*
 * Loads a folder's index through Qt's JSON parser.
 */
#include "platform/asset_index.h"

#include <QFile>
#include <QJsonDocument>

#include "platform/folders.h"

namespace varnholt {

QJsonObject ReadAssetIndex(const QString& folder) {
    QFile file{AssetPath(folder + "/index.json")};
    // Malformed JSON, or a top level that is no object, also gives an empty index and the warning.
    QJsonObject index = file.open(QFile::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject{};
    if (index.isEmpty()) qWarning("Unable to read %s", qUtf8Printable(file.fileName()));
    return index;
}

}  // namespace varnholt
