#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include "mapview/replay/art_catalogue.h"

namespace varnholt {

// The index.json of one folder of assets/art.
class ArtIndex {
public:
    explicit ArtIndex(const QString& folder);

    QJsonValue operator[](const QString& key) const { return root_[key]; }
    // The path, from the assets folder, of a file that the index names.
    QString File(const QJsonValue& name) const { return folder_ + name.toString(); }
    // Whether the index names a file and the file is there.
    bool HasFile(const QJsonValue& name) const;
    Drawing ToDrawing(const QJsonValue& entry) const;

private:
    QString folder_;
    QJsonObject root_;
};

QPointF ToPoint(const QJsonValue& pair);
QSizeF ToSize(const QJsonValue& pair);

template <typename Read>
auto ToList(const QJsonValue& array, Read read) {
    std::vector<decltype(read(array))> list;
    for (const QJsonValue entry : array.toArray()) list.push_back(read(entry));
    return list;
}

// The entry of a list, or its first for a number that it does not cover.
template <typename T>
const T& EntryOrFirst(const std::vector<T>& list, int index) {
    static const T NOTHING{};
    if (list.empty()) return NOTHING;
    return list[index >= 0 && index < std::ssize(list) ? index : 0];
}

}  // namespace varnholt
