// Where the earlier versions of saved games are kept, and how many: the player's own data folder
// and a small settings file beside the versions.
#pragma once

#include <QString>
#include <optional>

#include "History.h"

namespace vdhpromo {

// The player's data folder (Linux: $XDG_DATA_HOME/vdhpromo, by default ~/.local/share/vdhpromo;
// Windows: %LOCALAPPDATA%\vdhpromo), from the application's name.
QString PlayerDataFolder();

// The player's settings file, settings.ini in the player's data folder: the history's limits, the
// code pages chosen for names, the language.
QString SettingsFile();

// The history of dataFolder: its versions in "versions", its limits from "settings.ini"
// ([versions] count=50, size-mib=256, 0: no limit). Nothing where keep=false turns it off.
// A missing file or value keeps the default.
std::optional<VersionHistory> HistoryIn(const QString& dataFolder);

}  // namespace vdhpromo
