#pragma once

#include <QJsonObject>
#include <QString>

namespace varnholt {

// The index.json of a folder that is named relative to the assets folder. One that cannot be read is empty.
QJsonObject ReadAssetIndex(const QString& folder);

}  // namespace varnholt
