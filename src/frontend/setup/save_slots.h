#pragma once

#include <QObject>
#include <QString>
#include <filesystem>

#include <QtQml/qqmlregistration.h>

namespace varnholt {

constexpr int SAVE_SLOT_COUNT = 6;

// What stands on a slot's button.
struct SlotSummary {
    Q_GADGET
    QML_VALUE_TYPE(slotSummary)
    Q_PROPERTY(QString name MEMBER Name CONSTANT)
    Q_PROPERTY(QString detail MEMBER Detail CONSTANT)
    Q_PROPERTY(QString emblem MEMBER Emblem CONSTANT)
    Q_PROPERTY(bool valid MEMBER Valid CONSTANT)

public:
    QString Name = "Empty";
    QString Detail{};
    QString Emblem{};  // A picture of what the player commands.
    bool Occupied = false;
    bool Valid = false;  // It can be offered to the game, which has the last word.
};

SlotSummary GetSaveFileDetails(const std::filesystem::path& dataFolder, int slot);

}  // namespace varnholt
