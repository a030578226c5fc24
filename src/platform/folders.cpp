/*
 * Locates the asset and user data folders and converts between Qt and standard paths.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace varnholt {
namespace {

std::filesystem::path FindAssetFolder() {
    const QDir beside{QCoreApplication::applicationDirPath() + "/assets"};
    return beside.exists() ? beside.filesystemPath() : VARNHOLT_ASSETS;
}

}  // namespace

const std::filesystem::path& AssetFolder() {
    // Looked up once, at the first call, which must come after the application object is made,
    // since applicationDirPath needs it.
    static const std::filesystem::path FOLDER = FindAssetFolder();
    return FOLDER;
}

QString AssetPath(const QString& file) {
    return QDir{AssetFolder()}.filePath(file);
}

std::filesystem::path UserDataFolder() {
    // The generic location carries no application name, so one is added here.
    return QDir{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)}.filesystemPath() / "varnholt";
}

QString ToQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace varnholt
