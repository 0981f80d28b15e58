// What the window asks of the game-folder library: where the first Load dialog starts, and
// which file the game itself reads when the player picks a header file.
#pragma once

#include <filesystem>
#include <optional>

#include "VirtualStore.h"

namespace vdhpromo::gamefolder {

// The game's "SaveGames" folder, where it exists. Windows: from the registry entry (expanded,
// unquoted, trimmed), the VirtualStore's counterpart where that holds the newer header files
// (PreferredSaveFolder). Linux: from the players' Wine prefixes, where nothing is virtualized.
std::optional<std::filesystem::path> FindGameSaveFolder();

// The game's view of a header file the player picked (GameViewOf, with this player's
// VirtualStore and rights); on Linux always the file itself.
GameView GameViewOfHeaderFile(const std::filesystem::path& picked);

}  // namespace vdhpromo::gamefolder
