#pragma once

#include "save/save_file.h"
#include "world/scenario.h"

namespace varnholt {

// The scenario's settings that a file carries, one way and the other.
void StoreSettings(const VictoryCondition& settings, SaveFile& save);
void RestoreSettings(const SaveFile& save, VictoryCondition& settings);

// Nations beyond the end of the file's list keep their level.
void RestoreDiplomacy(const SaveFile& save, DiplomacyTable& levels);

}  // namespace varnholt
