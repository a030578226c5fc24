#pragma once

#include <QString>
#include <filesystem>

namespace varnholt {

// The folder `assets` beside the program if there is one, otherwise that of the source tree.
const std::filesystem::path& AssetFolder();
// The full path of a file named relative to the assets folder. An absolute path stays as it is.
QString AssetPath(const QString& file);

// $XDG_DATA_HOME/varnholt. It need not exist yet.
std::filesystem::path UserDataFolder();

QString ToQString(const std::filesystem::path& path);

}  // namespace varnholt
