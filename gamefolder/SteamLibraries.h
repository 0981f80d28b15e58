// Steam's list of its library folders, where Proton keeps a Wine prefix per game.
#pragma once

#include <filesystem>
#include <vector>

namespace vdhpromo::gamefolder {

// The library folders that a Steam libraryfolders.vdf lists: "path" "/mnt/games/SteamLibrary"
// inside a numbered block, or in older files the numbered entry itself. None where the file
// cannot be read.
std::vector<std::filesystem::path> SteamLibraryFolders(const std::filesystem::path& vdf);

}  // namespace vdhpromo::gamefolder
